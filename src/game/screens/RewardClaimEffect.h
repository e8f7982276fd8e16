#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace host {
class Template;
}

namespace Game {

class RewardClaimGUI;
struct MissionRewardBase;

// Puts up the overlay that shows what a mission step has paid and sends each reward where it goes. It only shows:
// the rewards have been granted by then.
class RewardClaimEffect : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void ShowEffect(const std::vector<MissionRewardBase>& rewards);

    // The overlay made last, while it lasts.
    host::Ref<RewardClaimGUI> Current() const { return _rewardCurrent; }

private:
    void OnCreate() override { FindParent(); }
    void FindParent();

    std::shared_ptr<host::Template> _rewardClampGUIPrefab;
    host::Ref<RewardClaimGUI> _rewardCurrent;
    // The HUD, unless the scene names another parent.
    host::Ref<host::Transform> _posPutUI;
};

}  // namespace Game
