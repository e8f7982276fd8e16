#pragma once

#include <functional>

#include "kivro/effects/LCollectConfig.h"

namespace Kivro {

// The way to start a collect effect.
class LCollectHelper {
public:
    // Copies that stand for `count` burst out at a world position and fly to the config's destination. `onComplete`
    // runs when all have arrived, unless its owner is gone by then, or at once if there is no destination. Without an
    // owner it belongs to the CoroutineRunner, which outlives every screen.
    static void Spawn(const std::shared_ptr<LCollectConfig>& config, int count, host::Vec3 spawnPosition,
                      host::Ref<const host::Object> owner = {}, std::function<void()> onComplete = {});
};

}  // namespace Kivro
