#pragma once

#include "host/core/Time.h"
#include "host/scene/Template.h"
#include "kivro/core/MonoCached.h"

namespace host {
class Button;
class RectTransform;
class Text;
}  // namespace host

namespace Game {

class AdsManager;

// The reward suitcase's screen: an amount of cash that grows from suitcase to suitcase, free the first time and for a
// rewarded ad after that.
class SuicaseView : public Kivro::MonoCached {
public:
    // Each claim multiplies the next suitcase's amount by the factor at the claim count, then by this.
    static constexpr float kLastMultiplier = 1.1f;

    void Describe(host::Fields& field) override;

    // Grows the running amount for this suitcase and shows it.
    void CashInit();
    void RewardCash();
    float GetCurrentCash() const;
    void TurnOffButton();

    host::Ref<AdsManager> adsManager;
    std::vector<float> rewardMultipliers{1.0f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f};

private:
    void OnFirstFrame() override;
    bool IsAsking() const { return _askedInFrame == host::Time::FrameCount(); }
    void Reward();

    host::Ref<host::Text> _des;
    host::Ref<host::Button> _btnAds;
    host::Ref<host::RectTransform> _cashEnd;

    // A claim is paid once, however fast the taps. Taps in the frame that asked for the ad ask for no other; later ones
    // cannot come while its card is up, and may try again after a card that failed to show.
    bool _isPaid = false;
    int64_t _askedInFrame = -1;
};

}  // namespace Game
