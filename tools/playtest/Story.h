#pragma once

#include <string_view>

#include "playtest/Playtest.h"

namespace playtest {

// Plays the story with fingers and keys, as the campaign does, from where it stands to its end or, if one is named, to
// the end of that chain. The player should stand at the spawn of the island that they are on.
void PlayTheStory(Playtest& game, std::string_view lastChain = {});

}  // namespace playtest
