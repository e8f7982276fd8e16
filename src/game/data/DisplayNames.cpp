#include "game/data/DisplayNames.h"

#include "game/data/FishingRodData.h"
#include "game/data/FishingZone.h"
#include "host/content/Localization.h"
#include "host/core/Text.h"

namespace Game {
namespace {

// Other alphabets are left to the translator, who writes such names with their capital.
std::string TranslateName(std::string_view prefix, std::string_view name) {
    const std::string term = std::string(prefix) + WithoutSpaces(name);
    // A species that only the spreadsheet knows has no term.
    std::string text = host::Localization::Has(term) ? host::Localization::Translate(term) : std::string(name);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] += 'A' - 'a';
    return text;
}

}  // namespace

std::string WithoutSpaces(std::string_view name) {
    return host::Without(name, ' ');
}

std::string DisplayName(const FishingZone& zone) {
    return TranslateName("zone_", zone.Area);
}

std::string DisplayName(const FishingRodData& rod) {
    return TranslateName("rod_", rod.rodName);
}

std::string DisplayName(Bait bait) {
    return host::Localization::Translate(fmt::format("bait_{}", host::EnumName(bait)));
}

std::string FishDisplayName(std::string_view fishName) {
    return TranslateName("fish_", fishName);
}

}  // namespace Game
