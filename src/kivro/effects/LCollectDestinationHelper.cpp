/*
 * Keeps one shared list of destinations, which each destination joins when enabled and leaves when
 * disabled, and searches it by config.
 */
#include "kivro/effects/LCollectDestinationHelper.h"

#include <algorithm>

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
    Destinations().emplace_back(destination);
}

void LCollectDestinationHelper::Pop(LCollectDestination& destination) {
    std::erase(Destinations(), host::Ref<LCollectDestination>(destination));
}

host::Ref<LCollectDestination> LCollectDestinationHelper::Get(const LCollectConfig& config) {
    // The latest one pushed answers first.
    const auto& destinations = Destinations();
    // Configs are matched by address, so two assets with equal content remain different effects.
    const auto isFor = [&config](const host::Ref<LCollectDestination>& destination) {
        return destination->config().get() == &config;
    };
    // Once the latest destination for a config is disabled, the one enabled before it answers
    // again.
    const auto found = std::find_if(destinations.rbegin(), destinations.rend(), isFor);
    if (found == destinations.rend()) return nullptr;
    return *found;
}

}  // namespace Kivro
