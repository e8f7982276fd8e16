#pragma once

#include "host/scene/Component.h"

namespace Game {

// The boats that an angler can be found in.
class AIBoat : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void ShowRandomBoat();

private:
    // They hang below the angler's feet by the height of their decks.
    std::vector<host::Ref<host::SceneObject>> _boatModel;
};

}  // namespace Game
