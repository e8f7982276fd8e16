/*
 * Adds a row for each shop or reward rod of the player's current island, in the island's own
 * order, and leaves the list empty when there is no island.
 */
#include "game/screens/UIShopRod.h"

#include "game/data/FishingRodData.h"
#include "game/player/Player.h"
#include "game/world/Island.h"

namespace Game {

void UIShopRod::OnFirstFrame() {
    const host::Ref<Island> island = host::Scene::Find<Player>()->currentIsland;
    if (!island) return;
    for (const auto& rod : island->shopRodData()) {
        if (rod->obtainedForm == RodObtainedForm::Shop || rod->obtainedForm == RodObtainedForm::Reward)
            AddRow(*_rodPrefab, rod);
    }
}

}  // namespace Game
