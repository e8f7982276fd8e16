/*
 * Turns the buff buttons and the suitcase on and off as tutorials and missions complete. The rod's
 * unlock is read back from DataAds at the start, while the charm lives only in `charmbuff`.
 */
#include "game/ads/AdsManager.h"

#include "game/ads/SuicaseSpawn.h"
#include "game/data/DataAds.h"
#include "game/screens/BuffOption.h"
#include "game/tutorial/TutorialChain.h"

namespace Game {
namespace {

constexpr size_t kRodBuff = 0;
constexpr size_t kCharmBuff = 1;

}  // namespace

void AdsManager::Describe(host::Fields& field) {
    field.Required("suicase", _suicase);
    field("buffOptions", buffOptions);
    field.Check(buffOptions.size() >= 2, "buffOptions", "needs the rod's and the charm's buttons");
    field("missionToOpenBuffRod", _missionToOpenBuffRod);
}

void AdsManager::RodBuffAcvive(bool active) {
    if (!active) return buffOptions[kRodBuff]->DisableButton();
    buffOptions[kRodBuff]->EnableButton();
    _suicase->GetObject().SetActive(true);
    _suicase->SpawnSuicase(kFirstSuicaseSeconds);
}

void AdsManager::MissionConditionCheck(host::Ref<const TutorialChain> tutorialChain) {
    // The chain is matched by identity, not by content. An unlock that is already stored stops
    // here, so finishing the chain again starts nothing.
    if (!tutorialChain || tutorialChain.Get() != _missionToOpenBuffRod.get() || DataAds::rodBuffActive()) return;
    DataAds::RodBuffOpened();
    RodBuffAcvive(true);
}

void AdsManager::BuffCharmActive() {
    // The exchange lets only the first call through until BuffCharmDisable, so repeated calls do
    // not restart the button's coroutine.
    if (std::exchange(charmbuff, true)) return;
    buffOptions[kCharmBuff]->EnableButton();
    buffOptions[kCharmBuff]->ResetCoroutine();
}

void AdsManager::BuffCharmDisable() {
    if (!std::exchange(charmbuff, false)) return;
    buffOptions[kCharmBuff]->DisableButton();
    buffOptions[kCharmBuff]->StopBuffCharm();
}

void AdsManager::OnFirstFrame() {
    // All buttons start disabled; only then is the rod's stored state applied.
    for (const auto& option : buffOptions) option->DisableButton();
    RodBuffAcvive(DataAds::rodBuffActive());
    Kivro::StaticBus<Event_Tutorial_Complete>::Subscribe(this, &AdsManager::TutorialComplete);
    Kivro::StaticBus<Event_Mission_Complete>::Subscribe(this, &AdsManager::BuffCharmDisable);
}

}  // namespace Game
