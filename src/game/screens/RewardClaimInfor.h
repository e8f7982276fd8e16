#pragma once

#include "host/scene/Component.h"

namespace host {
class Image;
class Sprite;
class Text;
}  // namespace host

namespace Game {

// One icon of the reward-claim overlay: a picture on a badge, with its amount when that is more than one.
class RewardClaimInfor : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // The angles turn a rod's picture so that it lies like the rod slot's.
    void SetIconReward(std::shared_ptr<host::Sprite> sprite, int amount, float x, float y, float z);
    // True leaves the bare picture, to fly; false hides the icon.
    void StartRunEffect(bool run);

    const host::Text& Amount() const { return *_textAmount; }

private:
    host::Ref<host::Image> _imageBackground;
    host::Ref<host::Image> _iconReward;
    host::Ref<host::Text> _textAmount;
};

}  // namespace Game
