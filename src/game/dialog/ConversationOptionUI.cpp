/*
 * Fits each option button to its text. The height is worked out from the measured text both when
 * the button is enabled and again at the end of ShowOption.
 */
#include "game/dialog/ConversationOptionUI.h"

#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Game {

void ConversationOptionUI::Describe(host::Fields& field) {
    InteractiveOptionUI::Describe(field);
    field("iconOption", _iconOption);
    field("ofsetSizeOption", _ofsetSizeOption);
}

void ConversationOptionUI::ShowOption(std::shared_ptr<host::Sprite> iconOption, std::string_view textInput,
                                      std::function<void()> actionOption) {
    if (iconOption) _iconOption->SetSprite(std::move(iconOption));
    // The action may be empty: choosing the option then only writes the log line.
    InteractiveOptionUI::ShowOption(textInput, [action = std::move(actionOption)] {
        host::Log::Info("start button option");
        if (action) action();
    });
    testAutoSetSize();  // In a list that already shows, it was enabled before it had its text.
}

void ConversationOptionUI::UpdateTextZone(const host::Text& textInput, host::RectTransform& zoneParentText) const {
    // Only the height changes: with the default offset of 55, a text 40 units high gives a button
    // of 95.
    zoneParentText.SetSize(host::Axis::Vertical, textInput.TextSize().y + _ofsetSizeOption);
}

void ConversationOptionUI::testAutoSetSize() const {
    UpdateTextZone(*_conversationText, host::RectTransform::Of(*this));
}

}  // namespace Game
