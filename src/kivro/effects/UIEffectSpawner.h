#pragma once

#include <functional>

#include "host/scene/Template.h"
#include "host/ui/RectTransform.h"

namespace Kivro {

// The reward effect: images pop up around one element, one after another, and fly to another, in game time.
class UIEffectSpawner {
public:
    // `onComplete` runs when the last image arrives, unless its owner is gone by then; without an owner it belongs to
    // the CoroutineRunner, which outlives every screen. It never runs if the area or the target goes before all have
    // been spawned.
    static void SpawnEffect(host::Ref<host::RectTransform> spawnArea, host::Ref<host::RectTransform> target,
                            std::shared_ptr<host::Template> imagePrefab, int spawnCount, float moveDuration,
                            float scaleDuration, host::Vec2 randomOffset, float delayBetweenSpawns,
                            host::Ref<const host::Object> owner = {}, std::function<void()> onComplete = {});
};

}  // namespace Kivro
