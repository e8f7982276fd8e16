#pragma once

#include "host/scene/Component.h"

namespace host {
class Sprite;
class Template;
}  // namespace host

namespace Game {

class MissionRewardSlotUI;
struct MissionRewardBase;

// A strip of what a step pays: coins, bait, rods and tickets, each with its amount.
class MissionRewardUI : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Replaces the slots. Rewards that are not things to hold get none.
    void UpdateReward(const std::vector<MissionRewardBase>& rewards);
    size_t SlotCount() const { return _listSlotReward.size(); }

private:
    void AddSlot(std::shared_ptr<host::Sprite> sprite, int amount);

    std::shared_ptr<host::Template> _missionRewardSlotUIPrefab;
    host::Ref<host::Transform> _posPutSlot;
    std::shared_ptr<host::Sprite> _iconMoney;
    std::vector<host::Ref<MissionRewardSlotUI>> _listSlotReward;
};

}  // namespace Game
