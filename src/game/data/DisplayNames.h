#pragma once

#include <string>
#include <string_view>

#include "game/data/Enums.h"
#include "game/data/Fwd.h"

namespace Game {

// How a name appears in a term or as the name of a model.
std::string WithoutSpaces(std::string_view name);

// What the player reads, in the current language.
std::string DisplayName(const FishingZone& zone);
std::string DisplayName(const FishingRodData& rod);
std::string DisplayName(Bait bait);
std::string FishDisplayName(std::string_view fishName);

}  // namespace Game
