#include "game/dialog/ConversationManager.h"
#include "game/dialog/DialogBehaviour.h"
#include "game/missions/DataMission.h"
#include "game/missions/MissionObject.h"
#include "host/scene/Scene.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using host::Key;

constexpr const char* kHarbourmaster = "/GullHarbour/Markers/Harbourmaster";
constexpr const char* kOffer = "Take mission First Cast";
constexpr const char* kFirstChain = "MissionChain_1_1";
constexpr const char* kDecline = "Maybe later.";
constexpr float kViewFromTheSide = 35;

// Walks up to the harbourmaster, hears him out and turns him down, then comes back, asks what the catch is and takes
// the rod. Sentences are passed by Enter, Space and taps; the answers are chosen by a tap and by a digit.
class Dialogue {
public:
    explicit Dialogue(Playtest& game) : _game(game), _pilot(game) {}

    void Play() {
        WalkUpToTheHarbourmaster();
        _game.TapWhenReady(kOffer);
        HearTheOffer(Key::Enter);
        _game.Shot("answers");
        _game.TapWhenReady(kDecline);
        PassSentences(Pass::Tap);
        Playtest::Expect(!IsTalking(), "the dialogue to close once he is turned down");
        Playtest::Expect(CurrentStep() == "MeetHarbourmaster", "the step to wait for the player");
        _game.WaitUntil("the offer to come back", [] { return Playtest::CanTap(kOffer); });
        _game.Shot("refused");

        _game.PressKey(Key::E);
        HearTheOffer(Key::Space);
        _game.PressKey(Key::Digit2);
        PassSentences(Pass::Enter);
        Playtest::Expect(!IsTalking(), "the dialogue to close once he is taken up");
        _game.WaitUntil("the step after the talk", [] { return CurrentStep() != "MeetHarbourmaster"; });
        _game.Wait(1);
        _game.Shot("agreed");

        _game.report.Set("step", CurrentStep());
        _game.report.Set("offerGone", !Playtest::Find(kOffer).has_value());
    }

private:
    enum class Pass { Enter, Space, Tap };

    static bool IsTalking() { return Game::ConversationManager::instance()->IsPlaying(); }

    static std::string CurrentStep() {
        const Game::MissionProgress* progress = Game::DataMission::GetMissionProgressMissionDoing(kFirstChain);
        return progress ? progress->missionStepID : "";
    }

    static talvenor::DialogBehaviour& Runner() { return *Game::ConversationManager::instance()->dialogBehaviour(); }

    void WalkUpToTheHarbourmaster() {
        const host::Vec3 person = Pilot::PositionOf(kHarbourmaster);
        _game.WaitUntil("the harbourmaster's offer",
                        [] { return host::Scene::Find<Game::MissionObject>() != nullptr; });
        _pilot.GoTo(person + host::Vec3(-1.2f, 0, -2));
        // From over the player's shoulder, so that the person stands clear of the answers, on the left.
        const host::Vec3 toPerson = person - _pilot.Position();
        _pilot.Look(glm::degrees(std::atan2(toPerson.x, toPerson.z)) + kViewFromTheSide, 12);
        _game.Wait(0.5);
        _game.Shot("offer");
    }

    // His two sentences: the first is cut short by a press and passed by the next, the second is read to the end.
    void HearTheOffer(Key key) {
        _game.WaitUntil("the panel", [] { return IsTalking() && Playtest::Find("Marlo").has_value(); });
        _game.Wait(0.5);
        _game.Shot("typing");
        _game.PressKey(key);
        _game.Wait(0.2);
        _game.PressKey(key);
        _game.WaitUntil("the answers", [] { return Playtest::CanTap(kDecline); });
    }

    void PassSentences(Pass pass) {
        for (int sentence = 0; sentence < 4 && IsTalking(); ++sentence) {
            _game.Wait(2);  // Long enough to read, and to see the sign that a tap goes on.
            if (sentence == 0) _game.Shot("reply");
            if (!Runner().IsDialogStarted()) break;
            switch (pass) {
                case Pass::Enter: _game.PressKey(Key::Enter); break;
                case Pass::Space: _game.PressKey(Key::Space); break;
                case Pass::Tap: _game.Tap("Shade"); break;
            }
        }
        _game.WaitUntil("the panel to close", [] { return !IsTalking(); });
    }

    Playtest& _game;
    Pilot _pilot;
};

const Scenario kDialogue("dialogue", [](Playtest& game) { Dialogue(game).Play(); });

}  // namespace
}  // namespace playtest
