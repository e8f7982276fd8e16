/*
 * Shows a cash reward and pays it once, either free or after a rewarded ad. The running amount and
 * the claim count live in AdsManager, so they pass from one screen to the next: Reward raises the
 * count, and the next CashInit turns it into growth. The manager must be found before CashInit
 * runs.
 */
#include "game/screens/SuicaseView.h"

#include "game/ads/AdsHelper.h"
#include "game/ads/AdsManager.h"
#include "game/ads/LogHelper.h"
#include "game/data/DataAds.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryPrefab.h"
#include "game/data/FactorySFX.h"
#include "game/screens/RewardCoins.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "kivro/audio/AudioManager.h"
#include "kivro/view/View.h"

namespace Game {

void SuicaseView::Describe(host::Fields& field) {
    field.Required("des", _des);
    field.Required("btnAds", _btnAds);
    field("cashEnd", _cashEnd);
    field("rewardMultipliers", rewardMultipliers);
}

void SuicaseView::CashInit() {
    // Clamped before the cast, since a negative count would turn into a huge index.
    const size_t count = static_cast<size_t>(std::max(adsManager->suicaseRewardCount, 0));
    // With the default factors, a count of 1 turns 100 into 150, while a count of 0 multiplies by
    // 1 and leaves 100.
    const float factor = count < rewardMultipliers.size() ? rewardMultipliers[count] : kLastMultiplier;
    adsManager->currentCashSuicase = SaturatedCash(double{adsManager->currentCashSuicase} * factor);
    // Only a suitcase claimed since the last one grows the amount by more than nothing.
    adsManager->suicaseRewardCount = 0;
    _des->SetText(fmt::format("+ {}", CashAmount(adsManager->currentCashSuicase)));
}

void SuicaseView::RewardCash() {
    if (_isPaid || IsAsking()) return;
    if (DataAds::freeSuicase()) {
        Reward();
    } else {
        // Marked before the request, so a second tap in this frame is already turned away.
        _askedInFrame = host::Time::FrameCount();
        const auto onReward = [this](bool isEarned) {
            // An ad that was not earned pays nothing and leaves _isPaid down, so the player can
            // ask again.
            if (isEarned) Reward();
        };
        AdsHelper::ShowRewarded(*this, onReward, "btn_rewardSuicase");
    }
    DataAds::OpenSuicase();
}

float SuicaseView::GetCurrentCash() const {
    return adsManager->currentCashSuicase;
}

void SuicaseView::TurnOffButton() {
    _btnAds->SetInteractable(false);
}

void SuicaseView::OnFirstFrame() {
    adsManager = host::Scene::Find<AdsManager>();
    _btnAds->onClick.Add(this, &SuicaseView::RewardCash);
    CashInit();
    LogHelper::LogEventOpenPopupReward("suicase");
    if (DataAds::freeSuicase()) _btnAds->GetTransform().Child(0).GetObject().SetActive(false);
}

void SuicaseView::Reward() {
    // Sets the flag and tests its old value in one step, so a second call returns before it counts
    // or pays.
    if (std::exchange(_isPaid, true)) return;
    ++adsManager->suicaseRewardCount;
    FlyCoins(*_btnAds, _cashEnd);
    GetComponent<Kivro::View>()->Close();
    TurnOffButton();
    DataPlayer::CashUpdate(CashAmount(adsManager->currentCashSuicase));
    DataPlayer::Save();
    Kivro::AudioManager::Play(FactorySFX::clickSell());
}

}  // namespace Game
