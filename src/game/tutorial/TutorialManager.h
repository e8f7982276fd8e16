#pragma once

#include <functional>

#include "host/core/Event.h"
#include "host/scene/SceneSingleton.h"

namespace host {
class Button;
class RectTransform;
}  // namespace host

namespace Game {

class MainGUI;
class Player;
class TutorialChain;
class TutorialMask;
class UIPointerClick;
struct TutorialStep;

// Plays tutorial chains: each step masks all of the screen but one button, and waits for the player to use it.
class TutorialManager : public host::SceneSingleton<TutorialManager> {
public:
    using Action = std::function<void()>;
    using Chain = std::shared_ptr<TutorialChain>;

    void Describe(host::Fields& field) override;

    // Replaces the chain on show. The action runs when the chain ends, when a step is abandoned for want of its button,
    // and at once if there is nothing to play or the chain was completed before.
    void PlayTutorial(Chain tutorialChainInput, Action actionDoneTutorial = {});

    void PlayReelFishTutorial() { PlayTutorial(_tutorialReelFish); }
    void PlayTutorialFirstFishSellOnShop() { PlayTutorial(_tutorialSellFish); }
    void PlayTutorialFirstBuyBaitOnShop() { PlayTutorial(_tutorialBuyBait); }
    void PlayTutorialEquipBait() { PlayTutorial(_tutorialEquipBait); }
    void PlayTutorialBuyAndEquipBoat() { PlayTutorial(_tutorialBuyAndEquipBoat); }
    void PlayTutorialBuyBaitAndEquipBait() { PlayTutorial(_tutorialBuyBaitAndEquip); }
    void PlayTutorialUseBoat() { PlayTutorial(_tutorialUseBoat); }
    void PlayTutorialActiveBuff() { PlayTutorial(_tutorialActiveBuff); }
    // Takes the step off the screen. The chain will start afresh.
    void CancelReelFishTutorial() { DoneClick(); }

    // Null unless a step is on show or waits for its button.
    const TutorialStep* CurrentStep() const { return _tutorialStepCurrent; }
    // The button that the player can use now, if any.
    host::Ref<host::RectTransform> OpenTarget() const;

private:
    void OnCreate() override;

    void ShowStep(const TutorialStep& step);
    host::Routine WatchTarget();
    host::Ref<host::RectTransform> FindTarget() const;
    void SetUpStep(host::RectTransform& target);
    void SetupOnPointerClick(host::RectTransform& target);
    void Unhook();

    void Press();
    void Release();
    host::Routine CheckHold(float seconds);

    void CompleteStep();
    void AbandonStep();
    void DoneClick();
    void NextStep();
    void EndTutorial();
    void ReportDone();

    void ReleaseJoystick() const;
    void DebugLog(std::string_view line) const;

    host::Ref<TutorialMask> _mask;
    host::Ref<MainGUI> _mainGUI;
    host::Ref<Player> _player;
    bool _enableDebug = false;

    Chain _tutorialReelFish;
    Chain _tutorialSellFish;
    Chain _tutorialBuyBait;
    Chain _tutorialEquipBait;
    Chain _tutorialBuyAndEquipBoat;
    Chain _tutorialUseBoat;
    Chain _tutorialBuyBaitAndEquip;
    Chain _tutorialActiveBuff;

    Chain _tutorialChain;
    size_t _currentStep = 0;
    const TutorialStep* _tutorialStepCurrent = nullptr;
    Action _actionDoneTutorial;

    host::Ref<host::RectTransform> _posTarget;
    host::Ref<host::Button> _buttonTemp;
    host::Ref<UIPointerClick> _uIPointerClickTemp;
    host::RoutineHandle _targetWatch;
    host::RoutineHandle _coroutineCheckHold;
};

}  // namespace Game
