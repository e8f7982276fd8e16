#pragma once

#include <string_view>

#include "playtest/Pilot.h"

namespace playtest {

// Talks to the people whom the story names, as a player would: walks up to one, uses the option over their head, reads
// every sentence to its end and chooses answers by their digits.
class Talker {
public:
    Talker(Playtest& game, Pilot& pilot) : _game(game), _pilot(pilot) {}

    // Stops beside the person on this marker, and looks from over the shoulder so that the answers leave them in
    // sight. Answers once the person has an offer.
    void WalkUpTo(std::string_view marker);
    // Uses the offer with E, chooses the first answer at every choice and reads on to the end.
    void TakeUpOffer(std::string_view marker);
    // The same, for an offer that is already in sight.
    void TakeUpOffer();

    static bool IsTalking();
    static bool HasOffer();
    // Until the answers can be tapped.
    void WaitForAnswers();
    // Goes on with this key, or by a tap without one, until the dialogue has closed. A choice on the way is answered
    // with the last answer, which in every dialogue turns the offer down, as by a player who only wants the talk over.
    void ReadToTheEnd(std::optional<host::Key> key);

private:
    // The answers on the screen that a finger can choose; their digits follow their order.
    static int TappableAnswers();

    Playtest& _game;
    Pilot& _pilot;
    // The first answers of a run are pictured, the rest are not.
    bool _hasPicturedAnswers = false;
};

}  // namespace playtest
