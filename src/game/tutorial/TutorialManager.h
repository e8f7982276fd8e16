#pragma once

#include <array>
#include <functional>

#include "host/core/Event.h"
#include "host/scene/SceneSingleton.h"
#include "host/tween/Tween.h"

namespace host {
class Button;
class CanvasScaler;
class RectTransform;
class Text;
}  // namespace host

namespace Game {

class HandTutorial;
class MainGUI;
class Player;
class TutorialChain;
class UIPointerClick;
struct TutorialStep;
enum class TutorialLockZoneType;

// Plays tutorial chains: each step masks all of the screen but one button, points a hand at it and waits for the
// player to use it. A chain that has been completed once is never shown again.
class TutorialManager : public host::SceneSingleton<TutorialManager> {
public:
    using Action = std::function<void()>;
    using Chain = std::shared_ptr<TutorialChain>;

    void Describe(host::Fields& field) override;

    // A chain to play replaces the one on show. Its action runs when it ends, and when a step is given up for want of
    // its button. With nothing to play, or a chain completed before, the action runs at once and the chain on show
    // stays.
    void PlayTutorial(Chain tutorialChainInput, Action actionDoneTutorial = {});

    void PlayReelFishTutorial() { PlayTutorial(_tutorialReelFish); }
    void PlayTutorialFirstFishSellOnShop() { PlayTutorial(_tutorialSellFish); }
    void PlayTutorialFirstBuyBaitOnShop() { PlayTutorial(_tutorialBuyBait); }
    void PlayTutorialEquipBait() { PlayTutorial(_tutorialEquipBait); }
    void PlayTutorialBuyAndEquipBoat() { PlayTutorial(_tutorialBuyAndEquipBoat); }
    void PlayTutorialBuyBaitAndEquipBait() { PlayTutorial(_tutorialBuyBaitAndEquip); }
    void PlayTutorialUseBoat() { PlayTutorial(_tutorialUseBoat); }
    void PlayTutorialActiveBuff() { PlayTutorial(_tutorialActiveBuff); }
    // Takes the step off the screen without moving on. The chain will start afresh.
    void CancelReelFishTutorial() { DoneClick(); }

    // Null unless a step is on show or waits for its button.
    const TutorialStep* CurrentStep() const { return _tutorialStepCurrent; }
    // The button that the step on show points at, once it has been found.
    host::Ref<host::RectTransform> OpenTarget() const;
    // The chain played last, even if it has ended.
    const Chain& LastChain() const { return _tutorialChain; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    void UpdateRatios();

    void ShowStep(const TutorialStep& step);
    host::Routine WaitOneFrameAndDispatch();
    host::Routine WaitForTarget(std::string id);
    void AbandonStep();
    void LoseTarget();
    void SetUpStep(host::RectTransform& target);
    void TargetZone(host::RectTransform& target, TutorialLockZoneType zoneType, bool hold);
    void ApplyPanels(float share) const;
    void PlaceText(const host::RectTransform& target);
    void SetupOnPointerClick(host::RectTransform& target, Action press, Action release);

    void StartHoldTimer(float duration);
    void StopHoldTimer();
    host::Routine CheckHold(float duration);

    void CompleteStep();
    void DoneClick();
    void NextStep();
    void EndTutorial();

    void HideMask() const;
    void ShowPanels(bool show) const;
    void ReleaseJoystick() const;
    void DebugLog(std::string_view line) const;

    // Scene data.
    host::Ref<HandTutorial> _handTutorial;
    host::Ref<host::Text> _textTuto;
    // The bubble round the text, which the step places beside its button.
    host::Ref<host::RectTransform> _textBubble;
    host::Ref<host::RectTransform> _top;
    host::Ref<host::RectTransform> _down;
    host::Ref<host::RectTransform> _right;
    host::Ref<host::RectTransform> _left;
    host::Ref<host::SceneObject> _imageMask;
    host::Ref<host::CanvasScaler> _canvasScaler;
    host::Ref<MainGUI> _mainGUI;
    host::Ref<Player> _player;
    bool _animateEffects = true;
    float _durationTarget = 0.2f;
    bool _enableDebug = false;

    Chain _tutorialReelFish;
    Chain _tutorialSellFish;
    Chain _tutorialBuyBait;
    Chain _tutorialEquipBait;
    Chain _tutorialBuyAndEquipBoat;
    Chain _tutorialUseBoat;
    Chain _tutorialBuyBaitAndEquip;
    Chain _tutorialActiveBuff;

    // The chain and its step.
    Chain _tutorialChain;
    size_t _currentStep = 0;
    const TutorialStep* _tutorialStepCurrent = nullptr;
    Action _actionDoneTutorial;

    // Counts the steps shown, so that a hook left from an earlier step does nothing.
    unsigned _stepSerial = 0;
    host::RoutineHandle _stepRoutine;

    // The step's target and the hooks on it.
    host::Ref<host::RectTransform> _posTarget;
    bool _targetFound = false;
    host::Ref<host::Button> _buttonTemp;
    host::ListenerId _buttonListener = host::ListenerId::None;
    host::Ref<UIPointerClick> _uIPointerClickTemp;
    Action _actionDown;
    Action _actionUp;

    // Seconds held, of how many the step asks for.
    float _timeHoldTemp = 0;
    float _holdDuration = 0;
    host::RoutineHandle _coroutineCheckHold;

    // Top, bottom, right and left, in canvas units, and how much of them shows while they close in.
    std::array<float, 4> _panelSizes{};
    float _panelShare = 0;
    host::Tween _panelTween;
    host::Tween _maskDelay;

    // Screen pixels to canvas units.
    float xRatio = 1;
    float yRatio = 1;
};

}  // namespace Game
