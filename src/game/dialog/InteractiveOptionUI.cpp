/*
 * Puts a text and a click action on a button that can be filled again and again.
 */
#include "game/dialog/InteractiveOptionUI.h"

#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace Game {

void InteractiveOptionUI::Describe(host::Fields& field) {
    field("buttonInteract", _buttonInteract);
    field("conversationText", _conversationText);
}

void InteractiveOptionUI::ShowOption(std::string_view textInput, std::function<void()> actionOption) {
    _conversationText->SetText(textInput);
    _buttonInteract->onClick.Clear();
    // Calling an empty std::function throws, so an option without an action gets no handler.
    if (actionOption) _buttonInteract->onClick.Add(*this, std::move(actionOption));
}

}  // namespace Game
