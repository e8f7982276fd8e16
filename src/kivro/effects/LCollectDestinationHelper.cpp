#include "kivro/effects/LCollectDestinationHelper.h"

#include <ranges>

#include "host/core/Immortal.h"

namespace Kivro {

namespace {

// In the order in which they were enabled.
std::vector<host::Ref<LCollectDestination>>& Destinations() {
    static host::Immortal<std::vector<host::Ref<LCollectDestination>>> destinations;
    return *destinations;
}

}  // namespace

void LCollectDestinationHelper::Push(LCollectDestination& destination) {
    Destinations().push_back(destination);
}

void LCollectDestinationHelper::Pop(LCollectDestination& destination) {
    std::erase(Destinations(), host::Ref<LCollectDestination>(destination));
}

host::Ref<LCollectDestination> LCollectDestinationHelper::Get(const LCollectConfig& config) {
    for (const auto& destination : Destinations() | std::views::reverse) {
        if (destination->config().get() == &config) return destination;
    }
    return nullptr;
}

}  // namespace Kivro
