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

    // Measured again each frame, so that the zone follows the window's size.
    void UpdateZone();

    std::shared_ptr<host::Template> _iconArrowPrefab;
    // The zone's half-axes, as a share of the screen's sides or, if it is a circle, of the shorter one.
    float _ratiusZone = 0.4f;
    bool _useElipZone = false;
    float _minDistanceHideArrow = 2;

    host::Ref<host::Transform> _playerPos;
    // In pixels: the middle of the screen, and the zone's half-axes.
    host::Vec2 _screenCenter{0};
    host::Vec2 _distanceScreenCheckZone{0};
    std::vector<host::Ref<IconArrowGUI>> _listArrowTarget;
};

}  // namespace Game
