#include "game/missions/DataMission.h"
#include "host/content/Localization.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"
#include "playtest/Talker.h"

namespace playtest {
namespace {

using host::Key;

constexpr const char* kHarbourmaster = "/GullHarbour/Markers/Harbourmaster";
constexpr const char* kFirstChain = "MissionChain_1_1";
constexpr const char* kFirstStep = "MeetHarbourmaster";
constexpr const char* kDecline = "Maybe later.";
constexpr const char* kSecondLanguage = "Tiếng Việt";

// Walks up to the harbourmaster, hears him out and turns him down; then, in Vietnamese, comes back, asks what the
// catch is and takes the rod. Sentences are cut short and passed by Enter, Space and taps; the answers are chosen by a
// tap and by a digit.
class Dialogue {
public:
    explicit Dialogue(Playtest& game) : _game(game), _pilot(game), _talker(game, _pilot) {}

    void Play() {
        _talker.WalkUpTo(kHarbourmaster);
        _game.Shot("offer");
        _game.Tap("Options/Option");
        HearTheOffer(Key::Enter);
        _game.Shot("answers");
        _game.TapWhenReady(kDecline);
        _game.Wait(1);
        _game.Shot("reply");
        _talker.ReadToTheEnd(std::nullopt);
        Playtest::Expect(CurrentStep() == kFirstStep, "the step to wait for the player");
        _game.WaitUntil("the offer to come back", Talker::HasOffer);
        _game.Shot("refused");

        ChooseLanguage(kSecondLanguage);
        _game.PressKey(Key::E);
        HearTheOffer(Key::Space);
        _game.Shot("answers");
        _game.PressKey(Key::Digit2);
        _talker.ReadToTheEnd(Key::Enter);
        _game.WaitUntil("the step after the talk", [] { return CurrentStep() != kFirstStep; });
        _game.Wait(1);
        _game.Shot("agreed");

        _game.report.Set("step", CurrentStep());
        _game.report.Set("offerGone", !Talker::HasOffer());
    }

private:
    static std::string CurrentStep() {
        const Game::MissionProgress* progress = Game::DataMission::GetMissionProgressMissionDoing(kFirstChain);
        return progress ? progress->missionStepID : "";
    }

    // His first sentence is cut short by a press and passed by the next; the second is read to its end.
    void HearTheOffer(Key key) {
        _game.WaitUntil("the panel", [] { return Talker::IsTalking() && Playtest::Find("Marlo").has_value(); });
        _game.Wait(0.5);
        _game.Shot("typing");
        _game.PressKey(key);
        _game.Wait(0.2);
        _game.PressKey(key);
        _talker.WaitForAnswers();
        _game.Wait(0.5);
    }

    void ChooseLanguage(const std::string& language) {
        _game.TapWhenReady("Main/Settings");
        _game.Wait(0.4);
        _game.TapWhenReady("Language/Picker");
        _game.Wait(0.4);
        _game.TapWhenReady(language);
        _game.Wait(0.4);
        _game.PressKey(Key::Escape);
        _game.WaitUntil("the settings to close", [] { return !Playtest::Find("Panel/Close"); });
        Playtest::Expect(host::Localization::CurrentLanguage() == language, "the chosen language to be in use");
        _game.WaitUntil("the offer in the new language", Talker::HasOffer);
    }

    Playtest& _game;
    Pilot _pilot;
    Talker _talker;
};

const Scenario kDialogue("dialogue", [](Playtest& game) { Dialogue(game).Play(); });

}  // namespace
}  // namespace playtest
