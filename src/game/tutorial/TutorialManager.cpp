#include "game/tutorial/TutorialManager.h"

#include "game/ads/LogHelper.h"
#include "game/data/Events.h"
#include "game/data/FactorySFX.h"
#include "game/player/Player.h"
#include "game/player/PlayerGUI.h"
#include "game/screens/MainGUI.h"
#include "game/screens/UIPointerClick.h"
#include "game/tutorial/DataTutorial.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/IDButtonManager.h"
#include "game/tutorial/TutorialChain.h"
#include "host/scene/Scene.h"
#include "host/tween/ValueTween.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/Image.h"
#include "host/ui/Joystick.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kivro/audio/AudioManager.h"

using namespace host;
using Kivro::AudioManager;
using Kivro::StaticBus;

namespace Game {

namespace {

// How long a step waits for its button to show before it gives up.
constexpr float kTargetSearchSeconds = 1;
// A hold timer of this many seconds or more is a press of any length, which ends with its release.
constexpr float kHoldUntilRelease = 999;
// The tutorial text keeps this far from its target and from the edges of the screen, in canvas units.
constexpr float kTextGap = 36;
// The hand hangs this far below its target, and the text keeps out of its way.
constexpr float kHandReach = 120;

enum PanelAxis { kHorizontal, kVertical };

}  // namespace

void TutorialManager::Describe(Fields& field) {
    field.Required("handTutorial", _handTutorial);
    field.Required("textTuto", _textTuto);
    field.Required("textBubble", _textBubble);
    field.Required("top", _top);
    field.Required("down", _down);
    field.Required("right", _right);
    field.Required("left", _left);
    field.Required("imageMask", _imageMask);
    field("canvasScaler", _canvasScaler);
    field("mainGUI", _mainGUI);
    field("player", _player);
    field("animateEffects", _animateEffects);
    field("durationTarget", _durationTarget);
    field("enableDebug", _enableDebug);

    field("tutorialReelFish", _tutorialReelFish);
    field("tutorialSellFish", _tutorialSellFish);
    field("tutorialBuyBait", _tutorialBuyBait);
    field("tutorialEquipBait", _tutorialEquipBait);
    field("tutorialBuyAndEquipBoat", _tutorialBuyAndEquipBoat);
    field("tutorialUseBoat", _tutorialUseBoat);
    field("tutorialBuyBaitAndEquip", _tutorialBuyBaitAndEquip);
    field("tutorialActiveBuff", _tutorialActiveBuff);
}

void TutorialManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (!_canvasScaler) _canvasScaler = GetComponentInParent<CanvasScaler>();
    UpdateRatios();
    if (!_mainGUI) _mainGUI = Scene::Find<MainGUI>(Include::Inactive);
    if (!_player) _player = Scene::Find<Player>(Include::Inactive);
    HideMask();
    ShowPanels(false);
}

void TutorialManager::OnDestroy() {
    _maskDelay.Kill();
}

// Screen pixels to canvas units, the same along both axes.
void TutorialManager::UpdateRatios() {
    if (!_canvasScaler) return;
    const Vec2 ratio = _canvasScaler->referenceResolution / Vec2(Screen::Size());
    xRatio = yRatio = std::max(ratio.x, ratio.y);
}

// ---- Chains -------------------------------------------------------------------------------------------------------

// Nothing to play leaves the chain on show, and its caller, as they are: that caller must still hear of its own end.
void TutorialManager::PlayTutorial(Chain tutorialChainInput, Action actionDoneTutorial) {
    if (!tutorialChainInput || tutorialChainInput->steps.empty() ||
        DataTutorial::CheckTutorialDone(tutorialChainInput->idChain)) {
        if (actionDoneTutorial) actionDoneTutorial();
        return;
    }
    _actionDoneTutorial = std::move(actionDoneTutorial);
    DoneClick();
    _tutorialChain = std::move(tutorialChainInput);
    _currentStep = 0;
    LogHelper::LogEventStartTutorial(_tutorialChain->idChain);
    ShowStep(_tutorialChain->steps[0]);
}

void TutorialManager::NextStep() {
    Log::Warning("NEXT STEP TUTORIAL");
    ++_currentStep;
    DebugLog(fmt::format("{} / {}", _currentStep, _tutorialChain->steps.size()));
    if (_currentStep < _tutorialChain->steps.size()) {
        DebugLog("next Step tutorial");
        ShowStep(_tutorialChain->steps[_currentStep]);
    } else {
        DebugLog("done tutorial save data");
        EndTutorial();
    }
}

// The block is saved at once, so that a chain once done is never shown again, even after a crash.
void TutorialManager::EndTutorial() {
    if (!_tutorialChain) return;
    const Chain chain = _tutorialChain;
    StaticBus<Event_Tutorial_Complete>::Post({chain.get()});
    DataTutorial::DoneTutorialChain(chain->idChain);
    DataTutorial::Save();
    LogHelper::LogEventCompleteTutorial(chain->idChain);
    if (const Action done = _actionDoneTutorial) done();
    DebugLog("Done tutorial");
}

// ---- A step -------------------------------------------------------------------------------------------------------

void TutorialManager::ShowStep(const TutorialStep& step) {
    _tutorialStepCurrent = &step;
    ++_stepSerial;
    if (step.resetItemList && _mainGUI) _mainGUI->LockScroll();
    _imageMask->SetActive(true);
    if (step.resetPlayerState && _player) {
        _player->SetPlayerState(Player::PlayerState::Default);
        ReleaseJoystick();
    }
    RestartRoutine(_stepRoutine, WaitOneFrameAndDispatch());
}

Routine TutorialManager::WaitOneFrameAndDispatch() {
    co_await NextFrame();
    const TutorialStep* step = _tutorialStepCurrent;
    if (!step) co_return;
    const IDButton* target = step->Target();
    // A Drag step cannot be set up; it is given up like one whose button is missing, so the screen is not left locked.
    if (!target) co_return AbandonStep();
    RestartRoutine(_stepRoutine, WaitForTarget(target->idString()));
}

Routine TutorialManager::WaitForTarget(std::string id) {
    _posTarget = nullptr;
    _targetFound = false;
    float searched = 0;
    while (true) {
        searched += Time::RealDelta();
        const Ref<IDButtonManager> registry = IDButtonManager::instance();
        if (registry && registry->CheckIDBtnExist(id)) {
            const Ref<Transform> button = registry->GetTrasformButtonByID(id);
            auto* rect = dynamic_cast<RectTransform*>(button.Get());
            // A target that tells of no press, neither a button nor an image, could never end its step.
            if (!rect || !(rect->GetComponent<Button>() || rect->GetComponent<Image>())) co_return AbandonStep();
            _posTarget = *rect;
            _targetFound = true;
            co_return SetUpStep(*rect);
        }
        if (searched > kTargetSearchSeconds) co_return AbandonStep();
        co_await NextFrame();
    }
}

// Gives the step up for want of its button. The chain neither moves on nor ends, but its caller hears of it.
void TutorialManager::AbandonStep() {
    // The step stays, but it can no longer let go of the item bar that it held at its start: the bar scrolls again.
    if (const TutorialStep* step = _tutorialStepCurrent; step && step->resetItemList && _mainGUI) {
        _mainGUI->ResetScroll();
    }
    HideMask();
    ShowPanels(false);
    _textBubble->GetObject().SetActive(false);
    DebugLog("can not find transform tuto. skip");
    if (const Action done = _actionDoneTutorial) done();
}

void TutorialManager::SetUpStep(RectTransform& target) {
    const TutorialStep& step = *_tutorialStepCurrent;
    const unsigned serial = _stepSerial;
    const auto live = [this, serial] { return _stepSerial == serial && _tutorialStepCurrent; };
    switch (step.tutorialInteractType) {
        case TutorialInteractType::Click:
            TargetZone(target, step.zoneType, false);
            SetupOnPointerClick(
                target,
                [this, live] {
                    if (live()) StartHoldTimer(0);
                },
                [this, live] {
                    if (live()) StopHoldTimer();
                });
            break;
        case TutorialInteractType::Hold:
            TargetZone(target, step.zoneType, true);
            SetupOnPointerClick(
                target,
                [this, live, duration = step.durationHold] {
                    if (live()) StartHoldTimer(duration);
                },
                [this, live] {
                    if (live()) StopHoldTimer();
                });
            break;
        case TutorialInteractType::ClickAndHold:
            TargetZone(target, step.zoneType, true);
            SetupOnPointerClick(
                target,
                [this, live] {
                    if (live()) StartHoldTimer(kHoldUntilRelease);
                },
                [this, live] {
                    if (live()) StopHoldTimer();
                });
            break;
        case TutorialInteractType::Drag: break;
    }
    _textTuto->SetText(step.tutorialText.Text());
    _textBubble->GetObject().SetActive(true);
    PlaceText(target);
}

// The bubble fits its line at layout time, so it is placed again once it has its size. A button that goes while its
// step is up, say with a screen closed by a key, would leave the mask up for good: the step is given up instead.
void TutorialManager::OnLateFrame() {
    if (!_tutorialStepCurrent || !_targetFound) return;
    if (!_posTarget || !_posTarget->GetObject().IsActive()) return LoseTarget();
    if (_panelsMeasured && _posTarget->ScreenRect() != _hole) RefitHole(*_posTarget);
    if (_textBubble->GetObject().IsActive()) PlaceText(*_posTarget);
}

// A button that moves, or a window that changes its size, takes the hole and the hand along with it.
void TutorialManager::RefitHole(RectTransform& target) {
    MeasurePanels(target);
    ApplyPanels(_panelShare);
    if (_handTutorial->GetObject().IsActive()) _handTutorial->ScaleSize(target);
}

void TutorialManager::LoseTarget() {
    DoneClick();
    DebugLog("tutorial target gone. skip");
    if (const Action done = _actionDoneTutorial) done();
}

// Four panels cover the screen but for the target's rectangle. Left and right stand between top and bottom, so that no
// corner is darkened twice.
void TutorialManager::TargetZone(RectTransform& target, TutorialLockZoneType zoneType, bool hold) {
    MeasurePanels(target);
    ShowPanels(true);
    _maskDelay.Kill();
    _panelTween.Kill();
    const auto finish = [this, target = Ref<RectTransform>(target), zoneType, hold] {
        if (!target) return;
        if (hold) {
            _handTutorial->HandHold(*target, zoneType);
        } else {
            _handTutorial->HandClick(*target, zoneType);
        }
        HideMask();
        AudioManager::Play(FactorySFX::fishingNotice());
    };
    if (!_animateEffects) {
        _panelShare = 1;
        ApplyPanels(1);
        return finish();
    }
    ApplyPanels(0);
    _panelShare = 0;
    _panelTween = TweenValue<float>(
                      *this, [this] { return _panelShare; },
                      [this](float share) {
                          _panelShare = share;
                          ApplyPanels(share);
                      },
                      1.0f, _durationTarget)
                      .InRealTime();
    _maskDelay = DelayedCall(*this, _durationTarget, finish).InRealTime();
}

void TutorialManager::MeasurePanels(const RectTransform& target) {
    UpdateRatios();
    const Vec2 screen(Screen::Size());
    _hole = target.ScreenRect();
    _panelSizes = {
        std::max(0.0f, yRatio * (screen.y - _hole.Max().y)),  // top
        std::max(0.0f, yRatio * _hole.min.y),                 // bottom
        std::max(0.0f, xRatio * (screen.x - _hole.Max().x)),  // right
        std::max(0.0f, xRatio * _hole.min.x),                 // left
    };
    _panelsMeasured = true;
}

void TutorialManager::ApplyPanels(float share) const {
    const auto [top, bottom, right, left] = _panelSizes;
    _top->SetAnchors({0, 1}, {1, 1});
    _top->SetOffsets({0, -top * share}, {0, 0});
    _down->SetAnchors({0, 0}, {1, 0});
    _down->SetOffsets({0, 0}, {0, bottom * share});
    _right->SetAnchors({1, 0}, {1, 1});
    _right->SetOffsets({-right * share, bottom * share}, {0, -top * share});
    _left->SetAnchors({0, 0}, {0, 1});
    _left->SetOffsets({0, bottom * share}, {left * share, -top * share});
}

// Above the target when it is in the lower half of the screen, and below it otherwise, kept on the screen.
void TutorialManager::PlaceText(const RectTransform& target) {
    RectTransform& bubble = *_textBubble;
    const Rect hole = target.ScreenRect();
    const Vec2 screen(Screen::Size());
    const float unitsPerPixel = xRatio;
    const Vec2 size = bubble.Size() / unitsPerPixel;
    const float gap = kTextGap / unitsPerPixel;
    const float handGap = (kTextGap + kHandReach) / unitsPerPixel;
    const bool above = hole.Center().y < screen.y / 2;
    Vec2 centre{hole.Center().x, above ? hole.Max().y + gap + size.y / 2 : hole.min.y - handGap - size.y / 2};
    centre.x = std::clamp(centre.x, gap + size.x / 2, std::max(gap + size.x / 2, screen.x - gap - size.x / 2));
    centre.y = std::clamp(centre.y, gap + size.y / 2, std::max(gap + size.y / 2, screen.y - gap - size.y / 2));
    bubble.SetPosition({centre + (bubble.Pivot() - Vec2(0.5f)) * size, bubble.Position().z});
}

void TutorialManager::SetupOnPointerClick(RectTransform& target, Action press, Action release) {
    _actionDown = std::move(press);
    _actionUp = std::move(release);
    if (const Ref<Button> button = target.GetComponent<Button>()) {
        _buttonTemp = button;
        // A button reports only clicks, so its click is the press. It is the release too, for a step that waits for
        // one: none would ever follow, and the step would hold the screen for good.
        _buttonListener = button->onClick.Add(*this, [this] {
            if (const Action down = _actionDown) down();
            if (_holdDuration >= kHoldUntilRelease && _coroutineCheckHold.IsRunning()) StopHoldTimer();
        });
    } else if (target.GetComponent<Image>()) {
        auto& relay = target.GetObject().AddComponent<UIPointerClick>();
        _uIPointerClickTemp = relay;
        relay.eventDown.Add(*this, [down = _actionDown] { down(); });
        relay.eventUp.Add(*this, [up = _actionUp] { up(); });
    }
}

// ---- Holding ------------------------------------------------------------------------------------------------------

void TutorialManager::StartHoldTimer(float duration) {
    _timeHoldTemp = 0;
    _holdDuration = duration;
    RestartRoutine(_coroutineCheckHold, CheckHold(duration));
}

void TutorialManager::StopHoldTimer() {
    if (!_coroutineCheckHold.IsRunning()) return;
    _coroutineCheckHold.Stop();
    if (_holdDuration >= kHoldUntilRelease) CompleteStep();
}

Routine TutorialManager::CheckHold(float duration) {
    while (_timeHoldTemp < duration) {
        _timeHoldTemp += Time::RealDelta();
        co_await NextFrame();
    }
    CompleteStep();
}

void TutorialManager::CompleteStep() {
    _coroutineCheckHold.Stop();
    DoneClick();
    NextStep();
}

// Takes the step off the screen, with every hook that it put on its button.
void TutorialManager::DoneClick() {
    if (const TutorialStep* step = _tutorialStepCurrent) {
        if (step->resetItemList && _mainGUI) _mainGUI->ResetScroll();
        if (step->resetPlayerState) ReleaseJoystick();
    }
    _tutorialStepCurrent = nullptr;
    ++_stepSerial;
    _stepRoutine.Stop();
    _coroutineCheckHold.Stop();
    _maskDelay.Kill();
    _panelTween.Kill();
    HideMask();
    ShowPanels(false);
    _textBubble->GetObject().SetActive(false);
    _handTutorial->CancelTutorial();
    if (const Ref<UIPointerClick> relay = _uIPointerClickTemp) relay->DestroyComponent();
    _uIPointerClickTemp = nullptr;
    if (const Ref<Button> button = _buttonTemp) button->onClick.Remove(_buttonListener);
    _buttonTemp = nullptr;
    _buttonListener = ListenerId::None;
    _actionDown = nullptr;
    _actionUp = nullptr;
    _posTarget = nullptr;
    _targetFound = false;
    _panelsMeasured = false;
}

// ---- Helpers ------------------------------------------------------------------------------------------------------

Ref<RectTransform> TutorialManager::OpenTarget() const {
    return _tutorialStepCurrent ? _posTarget : nullptr;
}

void TutorialManager::HideMask() const {
    _imageMask->SetActive(false);
}

void TutorialManager::ShowPanels(bool show) const {
    for (const Ref<RectTransform>& panel : {_top, _down, _right, _left}) panel->GetObject().SetActive(show);
}

void TutorialManager::ReleaseJoystick() const {
    if (!_player || !_player->playerGUI) return;
    if (const Ref<Joystick> joystick = _player->playerGUI->joystick()) joystick->CancelTouch();
}

void TutorialManager::DebugLog(std::string_view line) const {
    if (_enableDebug) Log::Warning("{}", line);
}

}  // namespace Game
