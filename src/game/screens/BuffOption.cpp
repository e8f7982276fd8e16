/*
 * Drives an offer button from ready and pulsing, through the buff screen, to taken. A tap pushes
 * the screen, which calls SetBuff once the offer is taken. The charm is then switched on in the
 * controller and its button shut, while the rod is lent and a countdown routine holds the button
 * until the player's own rod is put back. The controller is looked up on the first frame, so a
 * buff can be taken or ended only after that.
 */
#include "game/screens/BuffOption.h"

#include "game/ads/LogHelper.h"
#include "game/data/DataAds.h"
#include "game/data/DataPlayer.h"
#include "game/data/FishData.h"
#include "game/data/FishingRodData.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingUltilities.h"
#include "game/missions/MissionCompletionCondition.h"
#include "game/missions/MissionStepData.h"
#include "game/player/Player.h"
#include "game/screens/BuffView.h"
#include "game/tutorial/IDButtonManager.h"
#include "host/render/Sprite.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "kivro/view/ViewHelper.h"

namespace Game {
namespace {

using namespace host;

constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 1;
// Between the end of the countdown and the next offer.
constexpr float kRestSeconds = 1;

// Cuts to whole seconds, so 89.9 reads 01:29. The last frame of a countdown usually overshoots,
// and the clamp shows that as 00:00 instead of a negative time. Minutes don't roll over into
// hours: 3600 reads 60:00.
std::string Clock(float seconds) {
    const int whole = static_cast<int>(std::max(seconds, 0.0f));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace

void BuffOption::Describe(Fields& field) {
    field.Required("btn", _btn);
    field("type", _type);
    field("time", time);
    field.Required("progress", _progress);
    field.Required("count", _count);
    field("buffView", _buffView);
    field("fishingRodData", _fishingRodData);
    field("handTut", _handTut);
    field("root", root);
    field("light", light);
}

void BuffOption::EnableButton() {
    // The hand hint belongs to the rod alone, and only while its free use is left; PushView hides
    // it again once the screen is up.
    if (_type == BuffType::Rod && DataAds::freeRodBuff() && _handTut) _handTut->SetActive(true);
    _btn->SetInteractable(true);
    if (root) root->GetObject().SetActive(true);
    if (light) light->SetActive(true);
    StartPulse();
    _progress->SetFillAmount(1);
    _count->SetText("");
}

void BuffOption::DisableButton() {
    _btn->SetInteractable(false);
    if (root) root->GetObject().SetActive(false);
    if (light) light->SetActive(false);
    StopPulse();
}

// Unlike EnableButton, this leaves the root's visibility and the hand hint as they are.
void BuffOption::ResetCoroutine() {
    ShowReady();
    if (light) light->SetActive(true);
    StartPulse();
}

void BuffOption::StopBuffCharm() {
    _btn->SetInteractable(true);
    controller->SetCharmBuff(false);
}

void BuffOption::OpenViewBuff(Ref<const MissionStepData> step) {
    // The push runs as a task, so this returns before the screen exists.
    StartTask(*this, PushView(step));
}

void BuffOption::SetBuff() {
    if (_type == BuffType::Charm) {
        controller->SetCharmBuff(true);
        DisableButton();
        // The charm has no countdown: it lasts until StopBuffCharm is called.
        return;
    }
    controller->EquipNewRod(_fishingRodData, false);
    RestartRoutine(_countdown, CountDown());
}

std::shared_ptr<Sprite> BuffOption::previewImage() const {
    // Only the charm has a picture, and only the step's first condition is looked at. Without a
    // step or a condition the result is null, which the buff screen takes as nothing to show.
    if (_type == BuffType::Rod || !_stepMission || _stepMission->conditionMissionCompletion.empty()) return nullptr;
    const MissionCompletionCondition& first = _stepMission->conditionMissionCompletion.front();
    switch (first.missionConditionEnum) {
        case MissionConditionEnum::FishRarity: {
            // The pick is random, so two calls may return different fish.
            const auto fish =
                FishingUltilities::GetRandomFishByRarity(controller->fishingZone().get(), FishRarity::Epic);
            return fish ? fish->sprite : nullptr;
        }
        case MissionConditionEnum::FishType: return first.fishType.fishData ? first.fishType.fishData->sprite : nullptr;
        default: return nullptr;
    }
}

void BuffOption::OnFirstFrame() {
    // The step is read at the tap, not now, so a later tap reopens the offer with the step stored
    // last.
    _btn->onClick.Add(*this, [this] { OpenViewBuff(_stepMission); });
    controller = Scene::Find<FishingController>();
    player = Scene::Find<Player>();
    // Only the rod's offer is taught: the charm's comes with a mission, when the tutorial is long over.
    if (const auto registry = IDButtonManager::instance(); registry && _type == BuffType::Rod) {
        registry->InitButtonBuffOption(_btn->GetTransform());
    }
}

// The screen's own guard turns away a push while another loads; the offer then stays as it was.
Routine BuffOption::PushView(Ref<const MissionStepData> step) {
    const Ref<Kivro::View> screen = co_await Kivro::ViewHelper::PushAsync(_buffView);
    if (!screen) co_return;
    const Ref<BuffView> view = screen->GetComponent<BuffView>();
    if (!view) co_return;
    // Must come before InitBuff, which calls back into previewImage, and that reads the stored
    // step. The rod keeps no step.
    if (_type == BuffType::Charm) _stepMission = step;
    view->InitBuff(_type, *this, _stepMission);
    if (_handTut && _handTut->IsActive()) _handTut->SetActive(false);
    LogHelper::LogEventOpenPopupReward(fmt::format("buff_{}", EnumName(_type)));
}

Routine BuffOption::CountDown() {
    StopPulse();
    if (light) light->SetActive(false);
    isActive = true;
    _btn->SetInteractable(false);

    float elapsed = 0;
    // The length is fixed at the start, so changing time affects only the next countdown. A length
    // of zero or less skips the loop, and the division below never meets a zero.
    const float total = time;
    while (elapsed < total) {
        elapsed += Time::Delta();
        // The bar drains from full to empty: 30 seconds into 90 it stands at two thirds, with
        // 01:00 on the label.
        _progress->SetFillAmount(1 - std::clamp(elapsed / total, 0.0f, 1.0f));
        _count->SetText(Clock(total - elapsed));
        co_await NextFrame();
    }
    _progress->SetFillAmount(0);
    _count->SetText("");
    co_await Seconds(kRestSeconds);

    // The own rod comes back only here, so the lent one stays in hand through the rest after the
    // clock has run out.
    ResetCoroutine();
    GiveBackOwnRod();
}

void BuffOption::ShowReady() {
    _btn->SetInteractable(true);
    _progress->SetFillAmount(1);
    _count->SetText("");
}

void BuffOption::StartPulse() {
    if (!root) return;
    // Ends the old tween and puts the scale back to 1, so that the new pulse swings between 1 and
    // 1.5 instead of starting from wherever the last one was.
    StopPulse();
    _pulse = TweenScale(*root, Vec3(kPulseScale), kPulseSeconds).SetEase(Ease::OutSine).SetLoops(-1, LoopType::Yoyo);
}

void BuffOption::StopPulse() {
    _pulse.Kill();
    // Killing the tween would leave the button at its size of that moment.
    if (root) root->SetLocalScale(Vec3(1));
}

// The rod that is saved as equipped now, which a purchase or the bag may have changed while the buff ran.
void BuffOption::GiveBackOwnRod() {
    std::shared_ptr<FishingRodData> own = FishingUltilities::GetRodByName(DataPlayer::currentRodData());
    if (!own) own = controller->rodData;
    controller->EquipNewRod(own, true);
}

}  // namespace Game
