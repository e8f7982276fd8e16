/*
 * Sends a burst of coin pictures from a component's rectangle to a target through the shared
 * effect spawner. It is purely visual and changes no cash amount.
 */
#include "game/screens/RewardCoins.h"

#include "game/data/FactoryPrefab.h"
#include "host/ui/RectTransform.h"
#include "kivro/effects/UIEffectSpawner.h"

namespace Game {
namespace {

constexpr int kCoinCount = 10;
constexpr float kCoinFlightSeconds = 0.5f;
constexpr float kCoinGrowSeconds = 0.15f;
constexpr host::Vec2 kCoinScatter{75, 75};
constexpr float kCoinInterval = 0.1f;

}  // namespace

void FlyCoins(const host::Component& from, host::Ref<host::RectTransform> to) {
    // Without a counter to fly to, the burst is skipped silently.
    if (!to) return;
    Kivro::UIEffectSpawner::SpawnEffect(host::RectTransform::Of(from), to, FactoryPrefab::cashPrefab(), kCoinCount,
                                        kCoinFlightSeconds, kCoinGrowSeconds, kCoinScatter, kCoinInterval);
}

}  // namespace Game
