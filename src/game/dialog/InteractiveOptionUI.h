#pragma once

#include <functional>

#include "host/scene/Component.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace Game {

// A button with a text, which offers one thing to do.
class InteractiveOptionUI : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // The action replaces whatever the button did before.
    void ShowOption(std::string_view textInput, std::function<void()> actionOption);

protected:
    host::Ref<host::Button> _buttonInteract;
    host::Ref<host::Text> _conversationText;
};

}  // namespace Game
