/*
 * Fills one reward slot, setting the label's visibility anew on each call, so a slot that was
 * hidden by an empty text can show again.
 */
#include "game/missions/MissionRewardSlotUI.h"

#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Game {

void MissionRewardSlotUI::Describe(host::Fields& field) {
    field.Required("icon", _icon);
    field.Required("text", _text);
}

void MissionRewardSlotUI::InitSlot(std::shared_ptr<host::Sprite> sprite, const std::string& textInput) {
    _icon->SetSprite(std::move(sprite));
    _text->GetObject().SetActive(!textInput.empty());
    _text->SetText(textInput);
}

}  // namespace Game
