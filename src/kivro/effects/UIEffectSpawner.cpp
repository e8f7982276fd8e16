/*
 * Scatters images around a spawn area one after another and flies each to a target. SpawnEffect
 * checks its input and packs it into one Flight, and a routine on the CoroutineRunner spawns the
 * images from it. Each landing is counted there, and the one that completes the count raises the
 * completion.
 */
#include "kivro/effects/UIEffectSpawner.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/tween/TransformTweens.h"
#include "kivro/effects/CoroutineRunner.h"

namespace Kivro {

namespace {

// One running effect. Its images share it, since they may land after the spawning has ended.
struct Flight {
    host::Ref<host::RectTransform> spawnArea;
    host::Ref<host::RectTransform> target;
    std::shared_ptr<host::Template> imagePrefab;
    int spawnCount;
    float moveDuration;
    float scaleDuration;
    host::Vec2 randomOffset;
    float delayBetweenSpawns;

    host::Event<> onComplete;
    // A run that is aborted partway never reaches spawnCount, so its completion is not raised.
    int arrivedCount = 0;
};

void SpawnImage(const std::shared_ptr<Flight>& flight) {
    host::RectTransform& image =
        host::RectTransform::Of(flight->imagePrefab->Instantiate(flight->spawnArea).GetTransform());
    const host::Vec2 reach = flight->randomOffset;
    // A randomOffset of (50, 20) puts the image up to 50 to either side of the anchor and up to 20
    // above or below it.
    image.SetAnchoredPosition({host::Random().Real(-reach.x, reach.x), host::Random().Real(-reach.y, reach.y)});
    // At the top of the tree it outlives the screen that it came from.
    image.SetParent(image.Root(), host::Keep::World);

    // The image starts at zero size and pops up; OutBack carries it a little past full size before
    // it settles.
    image.SetLocalScale({});
    host::TweenScale(image, host::Vec3(1), flight->scaleDuration).SetEase(host::Ease::OutBack);
    // The target's position is read once, at spawning, so an image already in flight does not
    // follow a target that moves.
    host::TweenPosition(image, {host::Vec2(flight->target->Position()), 0}, flight->moveDuration)
        .SetEase(host::Ease::InOutQuad)
        .OnComplete(image, [&image, flight] {
            image.GetObject().Destroy();
            if (++flight->arrivedCount == flight->spawnCount) flight->onComplete.Raise();
        });
}

host::Routine SpawnEffectRoutine(std::shared_ptr<Flight> flight) {
    for (int i = 0; i < flight->spawnCount; ++i) {
        // Tested before each image, since either object can be destroyed during the wait between
        // two spawns.
        if (!flight->spawnArea || !flight->target) {
            host::Log::Warning("SpawnEffectRoutine aborted due to destroyed object.");
            co_return;
        }
        SpawnImage(flight);
        co_await host::Seconds(flight->delayBetweenSpawns);
    }
}

}  // namespace

void UIEffectSpawner::SpawnEffect(host::Ref<host::RectTransform> spawnArea, host::Ref<host::RectTransform> target,
                                  std::shared_ptr<host::Template> imagePrefab, int spawnCount, float moveDuration,
                                  float scaleDuration, host::Vec2 randomOffset, float delayBetweenSpawns,
                                  host::Ref<const host::Object> owner, std::function<void()> onComplete) {
    if (!spawnArea || !target || !imagePrefab) {
        host::Log::Error("UIEffectSpawner: Missing required parameters!");
        return;
    }
    auto flight = std::make_shared<Flight>(Flight{spawnArea, target, std::move(imagePrefab), spawnCount, moveDuration,
                                                  scaleDuration, randomOffset, delayBetweenSpawns});
    if (onComplete) flight->onComplete.Add(owner ? *owner : CoroutineRunner::Instance(), std::move(onComplete));
    CoroutineRunner::Instance().StartRoutine(SpawnEffectRoutine(std::move(flight)));
}

}  // namespace Kivro
