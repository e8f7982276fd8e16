#pragma once

#include "game/missions/IconArrowGUI.h"

namespace host {
class Template;
}

namespace Game {

// The overlay that holds the indicators, one to a target. An indicator goes when its target does.
class MissionArrowGUI : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // A target that has an indicator keeps it, and its kind.
    void SetupTargetPos(host::Transform& target, TypeArrowGUI kind);
    void AddPlayerFollowObject(host::Transform& target, TypeArrowGUI kind) { SetupTargetPos(target, kind); }
    void RemovePlayerFollowObject(host::Ref<host::Transform> target);
    void SetupPlayerPos(host::Transform& player) { _playerPos = player; }

private:
    // After the camera's own step, so that the markers do not trail it.
    int ExecutionOrder() const override { return 1; }
    void OnFirstFrame() override;
    void OnLateFrame() override;

    IconArrowGUI::Zone CentralZone() const;

    std::shared_ptr<host::Template> _iconArrowPrefab;
    // The zone's half-axes, as a share of the screen's sides or, if it is a circle, of the shorter one.
    float _ratiusZone = 0.4f;
    bool _useElipZone = false;
    float _minDistanceHideArrow = 2;

    host::Ref<host::Transform> _playerPos;
    std::vector<host::Ref<IconArrowGUI>> _listArrowTarget;
};

}  // namespace Game
