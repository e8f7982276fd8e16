#pragma once

#include <map>
#include <string>

#include "playtest/Playtest.h"

namespace playtest {

// A goal that the playtest plays towards. Each file in scenarios/ defines one as a constant, which lists it:
//
//     const Scenario kExplore("explore", Explore);
class Scenario {
public:
    // A scenario may begin in another scene, or write a prepared save first.
    using Start = app::App::Start;

    Scenario(std::string name, void (*play)(Playtest&), Start start = {});

    static const std::map<std::string, const Scenario*>& All() { return Registry(); }

    void (*const play)(Playtest&);
    const Start start;

private:
    static std::map<std::string, const Scenario*>& Registry();
};

// For a scenario about something else than the story: a player whom the first mission has given the rod already.
void GiveTheRod();
// The same, for a scenario that the story's rewards would disturb: a player who has played the story's chains too.
void SetTheStoryAside();

}  // namespace playtest
