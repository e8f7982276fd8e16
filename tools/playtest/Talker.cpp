/*
 * Holds conversations through the keys and taps that a player has, with a pause before each so
 * that the sentence can be read. The player is walked up to a person, the offer is taken up, and a
 * bounded loop then answers or reads on until the conversation manager stops playing. Whether
 * there is a talk, an offer or an answer is asked of the game afresh each time.
 */
#include "playtest/Talker.h"

#include "game/dialog/ConversationManager.h"
#include "game/dialog/DialogBehaviour.h"
#include "host/ui/Inspection.h"

namespace playtest {
namespace {

// The person stands on the left of the picture, clear of the answers.
constexpr float kViewFromTheSide = 35;
constexpr float kViewPitch = 12;
constexpr int kMostSentences = 12;
// Long enough to read a sentence, and to see the sign that a tap goes on.
constexpr double kReadingSeconds = 2;

}  // namespace

void Talker::WalkUpTo(std::string_view marker) {
    const host::Vec3 person = Pilot::PositionOf(marker);
    _pilot.GoTo(person + host::Vec3(-1.2f, 0, -2));
    const host::Vec3 toPerson = person - _pilot.Position();
    // Measured from where the pilot really stopped, not from the point aimed at. Yaw 0 looks along
    // +z, so from exactly (-1.2, 0, -2) the person is at atan2(1.2, 2), about 31 degrees, and the
    // view turns past them to 66.
    _pilot.Look(glm::degrees(std::atan2(toPerson.x, toPerson.z)) + kViewFromTheSide, kViewPitch);
    _game.WaitUntil("an offer", HasOffer);
}

void Talker::TakeUpOffer(std::string_view marker) {
    WalkUpTo(marker);
    TakeUpOffer();
}

void Talker::TakeUpOffer() {
    _game.WaitUntil("an offer", HasOffer);
    _game.PressKey(host::Key::E);
    _game.WaitUntil("the conversation", IsTalking);
    // After twelve rounds the loop gives up, and the wait below finds the talk still going.
    for (int choice = 0; choice < kMostSentences && IsTalking(); ++choice) {
        _game.Wait(kReadingSeconds);
        const bool hasAnswers = Playtest::CanTap("Answers/Answer");
        if (hasAnswers && !_hasPicturedAnswers) _game.Shot("answers");
        _hasPicturedAnswers = _hasPicturedAnswers || hasAnswers;
        _game.PressKey(hasAnswers ? host::Key::Digit1 : host::Key::Enter);
    }
    _game.WaitUntil("the conversation to end", [] { return !IsTalking(); });
}

bool Talker::IsTalking() {
    return Game::ConversationManager::instance()->IsPlaying();
}

bool Talker::HasOffer() {
    return Playtest::CanTap("Options/Option");
}

int Talker::TappableAnswers() {
    return static_cast<int>(std::ranges::count_if(host::InspectCanvas(), [](const host::VisibleElement& element) {
        return element.isClickable && element.path.ends_with("Answers/Answer");
    }));
}

void Talker::WaitForAnswers() {
    _game.WaitUntil("the answers", [] { return Playtest::CanTap("Answers/Answer"); });
}

void Talker::ReadToTheEnd(std::optional<host::Key> key) {
    const talvenor::DialogBehaviour& runner = *Game::ConversationManager::instance()->dialogBehaviour();
    for (int sentence = 0; sentence < kMostSentences && runner.IsDialogStarted(); ++sentence) {
        _game.Wait(kReadingSeconds);
        // The talk may close during the pause, and the key or tap is then no longer meant for it.
        if (!runner.IsDialogStarted()) break;
        if (const int answers = TappableAnswers(); answers > 0) {
            // Relies on the digit keys being consecutive in the enum: with three answers this is
            // Digit1 + 3 - 1, which is Digit3.
            _game.PressKey(static_cast<host::Key>(static_cast<int>(host::Key::Digit1) + answers - 1));
        } else {
            key ? _game.PressKey(*key) : _game.Tap("Shade");
        }
    }
    _game.WaitUntil("the conversation to end", [] { return !IsTalking(); });
}

}  // namespace playtest
