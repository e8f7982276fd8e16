/*
 * Reads a mission step's rewards from content and pays them out. MissionRewardBase carries a
 * record for several kinds, and missionRewardEnum decides which one GrantReward uses; the others
 * are ignored. Coins and rods are written to the player's data at once, while the rod slot, the
 * island gate and the treasure are passed on to the systems that keep them. Map and ObjectFix
 * change nothing here.
 */
#include "game/missions/MissionRewardBase.h"

#include "game/data/BaitData.h"
#include "game/data/DataPlayer.h"
#include "game/data/DataRod.h"
#include "game/data/FactorySFX.h"
#include "game/data/FishingRodData.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/missions/TicketDataSO.h"
#include "game/missions/ZoneLockMap.h"
#include "game/screens/ProgressionManager.h"
#include "host/core/Log.h"
#include "kivro/audio/AudioManager.h"

namespace Game {

using host::Log;

void MissionCoinReward::Describe(host::Fields& field) {
    field("amount", amount);
}

void MissionUnlockRodFeatureReward::Describe(host::Fields& field) {
    field("rodData", rodData);
}

void MissionBaitReward::Describe(host::Fields& field) {
    field("baitData", baitData);
    field("amount", amount);
}

// Goes through the ProgressionManager instance. Without one, only a warning is logged and the slot
// is not opened.
void MissionUnlockRodFeatureReward::UnlockRodFeature() {
    if (const auto gate = ProgressionManager::instance()) return gate->UnlockRodItem();
    Log::Warning("progression Manager Null");
}

void MissionRodReward::Describe(host::Fields& field) {
    field("rodData", rodData);
}

void MissionTicketReward::Describe(host::Fields& field) {
    field("ticketData", ticketData);
}

void MissionRewardBase::Describe(host::Fields& field) {
    using enum MissionRewardEnum;
    // Read first, because the checks below compare against the kind.
    field.Required("missionRewardEnum", missionRewardEnum);
    field("coinReward", coinReward);
    field("rodFeatureReward", rodFeatureReward);
    field("baitReward", baitReward);
    // The checks bind only the kind in use: a Coin reward may leave baitData empty, while a Bait
    // reward may not.
    field.Check(missionRewardEnum != Bait || baitReward.baitData, "baitReward", "must name a bait");
    field("rodReward", rodReward);
    field.Check(missionRewardEnum != Rod || rodReward.rodData, "rodReward", "must name a rod");
    field("ticketReward", ticketReward);
    field.Check(missionRewardEnum != Ticket || ticketReward.ticketData, "ticketReward", "must name a ticket");
}

// Each call pays again, since nothing here remembers an earlier one. The caller must see to it
// that a reward is granted once, as MissionStep does through its status.
void MissionRewardBase::GrantReward() const {
    switch (missionRewardEnum) {
        case MissionRewardEnum::Coin:
            Log::Info("get coin reward {}", coinReward.amount);
            DataPlayer::CashUpdate(coinReward.amount);
            // Before the mission block, which is saved once the step has moved on.
            DataPlayer::Save();
            Kivro::AudioManager::Play(FactorySFX::clickSell());
            return;
        case MissionRewardEnum::Map: return Log::Info("unlock map");
        case MissionRewardEnum::UnlockRodFunction:
            Log::Info("get unlock rod feature ");
            // Kept at once: were it left to the reward's effect, quitting meanwhile would lose the rod for good.
            return MissionUnlockRodFeatureReward::UnlockRodFeature();
        case MissionRewardEnum::ObjectFix: return;
        case MissionRewardEnum::Bait:
            Log::Info("get bait feature ");
            if (baitReward.baitData) DataPlayer::IncreaseBaitCount(*baitReward.baitData, baitReward.amount, true);
            return;
        case MissionRewardEnum::Rod:
            Log::Info("claim new rod");
            // rodData must be set by now, as the check in Describe demands for this kind.
            rodReward.rodData->data().Unlock();
            // The unlocked rod and the player's data are saved separately, so both calls are
            // needed.
            DataRod::Save();
            DataPlayer::Save();
            return;
        case MissionRewardEnum::Ticket: {
            Log::Info("UNLOCK NEW ISLAND");
            const auto manager = MissionTargetObjectManager::instance();
            // The gate is opened through the scene's zone lock. If the manager, the lock or the
            // ticket is missing, the reward passes without effect.
            if (manager && manager->ZoneLock() && ticketReward.ticketData) {
                manager->ZoneLock()->ActiveUnlockMap(*ticketReward.ticketData);
            }
            return;
        }
        case MissionRewardEnum::Treasure:
            Log::Info("UNLOCK Treasure");
            // Owed before the mission block moves on; the chest's screen, which the reward's effect opens, takes it.
            return DataPlayer::OweTreasure();
    }
}

}  // namespace Game
