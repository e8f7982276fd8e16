#pragma once

#include <map>
#include <vector>

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class GridLayout;
class Sprite;
class Template;
}  // namespace host

namespace Game {

class IDButton;
class MainGUI;
class RewardClaimInfor;
struct MissionRewardBase;
enum class MissionRewardEnum;

// The short-lived overlay of a step's rewards: one icon to a reward, which, after a moment, bursts into coins at the
// cash counter, flies to the bag or the rod slot, or opens the treasure chest. It removes itself.
class RewardClaimGUI : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void ShowRewardEffect(std::vector<MissionRewardBase> rewards);

    // The icons, in the order of the rewards.
    const std::vector<host::Ref<RewardClaimInfor>>& Icons() const { return _icons; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void HidePlayersStreak();

    host::Routine InitRewardIcon(std::vector<MissionRewardBase> rewards);
    void CreateIcons(const std::vector<MissionRewardBase>& rewards);
    host::Ref<RewardClaimInfor> CreateIcon(std::shared_ptr<host::Sprite> sprite, int amount, host::Vec3 angles);
    void RunEffects(const std::vector<MissionRewardBase>& rewards);
    void BurstCoins(RewardClaimInfor& icon);
    void UnlockRodFeature(RewardClaimInfor& icon);
    void OpenRodSlot();
    void FlyToBag(RewardClaimInfor& icon);
    void OpenTreasure(RewardClaimInfor& icon);
    host::Routine WaitCheckPositionID(host::Ref<RewardClaimInfor> icon, std::string id,
                                      std::function<void()> onArrival);

    float _durationIdle = 0.5f;
    float _durationEffect = 0.5f;
    // The overlay goes after this long in any case.
    float _lifetime = 5;
    std::shared_ptr<host::Template> _rewardImagePrefab;
    host::Ref<host::Transform> _posPutIconReward;
    std::shared_ptr<host::Sprite> _iconMoney;
    std::shared_ptr<host::Sprite> _iconTreasure;
    host::Ref<host::GridLayout> _layoutGroup;
    host::Ref<host::Transform> _cash;
    std::shared_ptr<IDButton> _button_Backpack;
    std::shared_ptr<IDButton> _button_Item_Rod;
    host::Ref<MainGUI> _mainGUI;

    // An icon for every reward, so that two of one kind both show.
    std::vector<host::Ref<RewardClaimInfor>> _icons;
    std::vector<host::Tween> _flights;
    // A rod-feature icon is on its way to the rod slot, which opens when it arrives.
    bool _rodSlotPending = false;
};

}  // namespace Game
