/*
 * Fills in one reward icon and then prepares it for its exit, either as a picture that flies or as
 * one that vanishes at once. The movement itself is left to the caller.
 */
#include "game/screens/RewardClaimInfor.h"

#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

using namespace host;

namespace Game {

void RewardClaimInfor::Describe(Fields& field) {
    field.Required("imageBackground", _imageBackground);
    field.Required("iconReward", _iconReward);
    field.Required("textAmount", _textAmount);
}

void RewardClaimInfor::SetIconReward(std::shared_ptr<Sprite> sprite, int amount, float x, float y, float z) {
    _iconReward->SetSprite(std::move(sprite));
    _iconReward->GetTransform().SetLocalEulerAngles({x, y, z});
    // An amount of 1 hides the text, while 2 shows "x2".
    const bool showsAmount = amount >= 2;
    _textAmount->GetObject().SetActive(showsAmount);
    if (showsAmount) _textAmount->SetText(fmt::format("x{}", amount));
}

void RewardClaimInfor::StartRunEffect(bool run) {
    if (run) {
        // Switches off the badge's image alone: the object must stay active, since its transform
        // is what flies.
        _imageBackground->SetEnabled(false);
    } else {
        GetObject().SetActive(false);
    }
}

}  // namespace Game
