#include "game/data/DataFishing.h"
#include "game/fishing/FishingController.h"
#include "game/tutorial/DataTutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "host/input/Input.h"
#include "host/input/Key.h"
#include "host/scene/Scene.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "playtest/Angler.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"
#include "playtest/Talker.h"

namespace playtest {
namespace {

using Game::DataTutorial;
using Game::TutorialManager;

constexpr int kFinger = 6;
constexpr const char* kReelChain = "TutorialReelFish";

// A newcomer's first minutes: the rod slot is locked until the harbourmaster's first mission hands the rod over at the
// end of the pier, and at the first bite the screen darkens round the reel button until the player has held it and let
// go. The next bite comes without the lesson.
class FirstLessons {
public:
    explicit FirstLessons(Playtest& game) : _game(game), _pilot(game), _angler(game) {}

    void Play() {
        FindTheRodSlotLocked();
        Talker(_game, _pilot).TakeUpOffer("/GullHarbour/Markers/Harbourmaster");
        WalkOutForTheRod();
        _angler.TakeRod();
        Playtest::Expect(_angler.Cast(), "the bobber to land in water");
        _angler.WaitForBite();
        WaitForTheHole();
        HoldTheReelThroughTheHole();
        LandTheFish();
        CastWithoutTheLesson();
        _game.report.Set("reelLessonDone", DataTutorial::CheckTutorialDone(kReelChain));
    }

private:
    static bool RodSlotIsOpen() {
        return host::Scene::FindByPath("/HUD/Main/ItemBar/Slots/Rod")->GetComponent<host::Button>()->IsEnabled();
    }

    // A new player's harbour, before the first mission.
    void FindTheRodSlotLocked() {
        _game.WaitUntil(
            "the harbour", [] { return Playtest::Find("Slots/Rod/Lock").has_value(); }, 30);
        Playtest::Expect(!RodSlotIsOpen() && Playtest::Find("Slots/Rod/Lock").has_value(), "a locked rod slot");
        _game.PressKey(host::Key::Digit1);
        _game.Wait(0.3);
        Playtest::Expect(_pilot.GetPlayer().state == Game::Player::PlayerState::Default, "no rod from a locked slot");
        _game.Shot("locked");
    }

    // The step after the harbourmaster's offer ends in the ring at the pier's end, and pays the rod.
    void WalkOutForTheRod() {
        _pilot.WalkInto("/GullHarbour/Markers/PierEnd");
        _game.WaitUntil("the reward", [] { return Playtest::Find("RewardClaim/Icons/Reward/Badge").has_value(); });
        _game.Shot("reward");
        _game.WaitUntil("the rod slot to open", RodSlotIsOpen);
        _game.Wait(0.5);
        Playtest::Expect(!Playtest::Find("Slots/Rod/Lock").has_value(), "the lock to be gone");
        _game.Shot("rod-given");
    }

    static const TutorialManager& Tutorial() { return *TutorialManager::instance(); }

    static host::Ref<host::RectTransform> Hole() { return Tutorial().OpenTarget(); }

    void WaitForTheHole() {
        _game.WaitUntil("the reel lesson", [] { return Hole() && Playtest::Find("Tutorial/Hand/Icon").has_value(); });
        _game.Wait(0.3);  // The outline's pulse.
        Playtest::Expect(Hole()->GetObject().Name() == "ReelButton", "the hole to be over the reel button");
        Playtest::Expect(
            Playtest::Find("Hold to reel! Keep the fish inside the green bar, and let go when it swims out.")
                .has_value(),
            "the lesson's line");
        _game.Shot("lesson");
    }

    // A finger in the middle of the hole: it reaches the reel, and lifting it ends the lesson.
    void HoldTheReelThroughTheHole() {
        const host::Vec2 centre = Hole()->ScreenRect().Center();
        host::Input::FingerDown(kFinger, centre);
        _game.Wait(0.6);
        Playtest::Expect(Tutorial().CurrentStep() != nullptr, "the lesson to wait for the finger to lift");
        _game.Shot("holding");
        host::Input::FingerUp(kFinger);
        _game.Wait(0.1);
        Playtest::Expect(Tutorial().CurrentStep() == nullptr && DataTutorial::CheckTutorialDone(kReelChain),
                         "the lesson to end with the release");
        Playtest::Expect(!Playtest::Find("Tutorial/Top").has_value(), "the mask to be gone");
        _game.Shot("lesson-done");
    }

    void LandTheFish() {
        _angler.Reel();
        _angler.WaitForOutcome();
        _game.Wait(0.4);
        _game.Shot("outcome");
        _game.report.Set("landed", static_cast<int>(Game::DataFishing::fishCought().size()));
    }

    void CastWithoutTheLesson() {
        _angler.CatchFish();
        Playtest::Expect(!Tutorial().CurrentStep(), "no lesson at a later bite");
        _game.Shot("second-fish");
    }

    Playtest& _game;
    Pilot _pilot;
    Angler _angler;
};

const Scenario kTutorial("tutorial", [](Playtest& game) { FirstLessons(game).Play(); });

}  // namespace
}  // namespace playtest
