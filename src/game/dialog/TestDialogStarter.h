#pragma once

#include "host/scene/Component.h"

namespace talvenor {
class DialogBehaviour;
class DialogNodeGraph;
}  // namespace talvenor

namespace Game {

// Plays one dialogue as soon as its scene starts, with the function "Test" bound: for trying a graph out.
class TestDialogStarter : public host::Component {
public:
    void Describe(host::Fields& field) override;  // dialogBehaviour, dialogGraph

private:
    void OnFirstFrame() override;

    host::Ref<talvenor::DialogBehaviour> _dialogBehaviour;
    std::shared_ptr<talvenor::DialogNodeGraph> _dialogGraph;
};

}  // namespace Game
