#pragma once

#include "game/data/Fwd.h"
#include "host/core/Time.h"
#include "host/scene/Template.h"
#include "host/tween/Sequence.h"
#include "kivro/core/MonoCached.h"

namespace host {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace host

namespace Game {

// The treasure chest's screen: the player opens the chest and takes what is inside, cash or bait, once for nothing or
// three times over for a rewarded ad. Taking it settles one chest that DataPlayer holds owed.
class TreasureChestView : public Kivro::MonoCached {
public:
    // Opens the screen for every chest owed, one after the other, in a routine of the owner; does nothing while such a
    // routine runs, which offers a chest owed meanwhile as well. A screen that closes with its chest untaken ends it,
    // and the chest waits for the next offer.
    static void OfferOwed(const host::Object& owner);

    // The chest holds a random amount of cash from the first up to the last, or this much bait.
    static constexpr int kCashFewest = 50;
    static constexpr int kCashLimit = 150;
    static constexpr int kBaitAmount = 2;
    static constexpr int kAdFactor = 3;

    void Describe(host::Fields& field) override;

    void OpenChest();
    // Draws what the chest holds and shows it.
    void InitReward();
    // A line of the bait's stats, hidden for a stat that it lacks.
    static void SetStatText(host::Text& label, float value, const std::string& name);
    void Reward();
    void RewardAds();
    void TurnOffButton();

    host::Sequence openTween;
    bool isCash = false;
    int cash = 0;
    std::shared_ptr<BaitData> bait;

private:
    void OnFirstFrame() override;
    bool IsAsking() const { return _askedInFrame == host::Time::FrameCount(); }
    host::Tween PlayChestAnimation();
    void Pay(int factor);

    host::Ref<host::Button> _openBtn;
    host::Ref<host::Button> _rewardBtn;
    host::Ref<host::Button> _nothankBtn;
    // The lid's opening, picture by picture, played on the chest's picture.
    std::vector<std::shared_ptr<host::Sprite>> _chestAnim;
    host::Ref<host::RectTransform> _treasure;
    host::Ref<host::RectTransform> _panelReward;
    host::Ref<host::Text> _name;
    host::Ref<host::Image> _rewardIcon;
    std::shared_ptr<host::Sprite> _cashSprite;
    host::Ref<host::SceneObject> _baitData;
    std::vector<host::Ref<host::Text>> _dataText;
    host::Ref<host::RectTransform> _cashEnd;

    // What is inside is taken once, however fast the taps. Taps in the frame that asked for the ad ask for no other;
    // later ones cannot come while its card is up, and may try again after a card that failed to show.
    bool _isTaken = false;
    int64_t _askedInFrame = -1;
};

}  // namespace Game
