#pragma once

#include <memory>

#include "game/data/Fwd.h"

namespace host {
class Fields;
}

namespace Game {

class TicketDataSO;

enum class MissionRewardEnum { Coin, Map, UnlockRodFunction, ObjectFix, Bait, Rod, Ticket, Treasure };

// What a mission reward does.
class IRewardMission {
public:
    virtual ~IRewardMission() = default;
    virtual void GrantReward() const = 0;
};

struct MissionCoinReward {
    void Describe(host::Fields& field);

    int amount = 1;
};

// Lets the player take the rod out. The rod is only its picture.
struct MissionUnlockRodFeatureReward {
    void Describe(host::Fields& field);

    // Remembers for good that the rod slot is open.
    static void UnlockRodFeature();

    std::shared_ptr<FishingRodData> rodData;
};

struct MissionBaitReward {
    void Describe(host::Fields& field);

    std::shared_ptr<BaitData> baitData;
    int amount = 1;
};

// Gives a rod without equipping it.
struct MissionRodReward {
    void Describe(host::Fields& field);

    std::shared_ptr<FishingRodData> rodData;
};

// Opens the island gate of this ticket.
struct MissionTicketReward {
    void Describe(host::Fields& field);

    std::shared_ptr<TicketDataSO> ticketData;
};

// One reward of a step. Its kind says which record counts; Map, ObjectFix and Treasure have none:
//
//     - {missionRewardEnum: Coin, coinReward: {amount: 50}}
struct MissionRewardBase : IRewardMission {
    void Describe(host::Fields& field);

    void GrantReward() const override;

    MissionRewardEnum missionRewardEnum = MissionRewardEnum::Coin;
    MissionCoinReward coinReward;
    MissionUnlockRodFeatureReward rodFeatureReward;
    MissionBaitReward baitReward;
    MissionRodReward rodReward;
    MissionTicketReward ticketReward;
};

}  // namespace Game
