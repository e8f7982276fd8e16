#pragma once

#include <cstdint>
#include <filesystem>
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

    // A folder of a player's saved game, for a seed, which is copied into the data folder before the game starts.
    // Empty for none.
    using SavedGame = std::filesystem::path (*)(uint64_t seed);

    // A drawn scenario has an offscreen display even without pictures.
    Scenario(std::string name, void (*play)(Playtest&), Start start = {}, bool isDrawn = false,
             SavedGame savedGame = nullptr);

    static const std::map<std::string, const Scenario*>& All() { return Registry(); }

    void (*const play)(Playtest&);
    const Start start;
    const bool isDrawn;
    const SavedGame savedGame;

private:
    static std::map<std::string, const Scenario*>& Registry();
};

// For a scenario about something else than the story: a player whom the first mission has given the rod already.
void GiveTheRod();
// The same, for a scenario that the story's rewards would disturb: a player who has played the story's chains too.
void SetTheStoryAside();

}  // namespace playtest
