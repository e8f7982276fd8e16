/*
 * Keeps one on-screen indicator for each tracked target and updates them all late in the frame.
 * Each update first drops the indicators whose target is gone, then measures the screen zone
 * again, and last hands the zone and the player's position to those that remain.
 */
#include "game/missions/MissionArrowGUI.h"

#include "game/player/CharacterControl.h"
#include "host/core/Screen.h"
#include "host/render/Camera.h"

namespace Game {

void MissionArrowGUI::Describe(host::Fields& field) {
    field.Required("iconArrowPrefab", _iconArrowPrefab);
    field("ratiusZone", _ratiusZone);
    field.Check(_ratiusZone > 0, "ratiusZone", "must be positive");
    field("useElipZone", _useElipZone);
    field("minDistanceHideArrow", _minDistanceHideArrow);
    field("playerPos", _playerPos);
}

void MissionArrowGUI::SetupTargetPos(host::Transform& target, TypeArrowGUI kind) {
    // Targets are compared by address, so a repeated request adds no second indicator.
    if (std::ranges::any_of(_listArrowTarget, [&](const auto& arrow) { return arrow->Target() == &target; })) return;
    _listArrowTarget.push_back(_iconArrowPrefab->Instantiate(GetTransform()).GetComponent<IconArrowGUI>());
    _listArrowTarget.back()->InitArrow(target, kind);
}

void MissionArrowGUI::RemovePlayerFollowObject(host::Ref<host::Transform> target) {
    std::erase_if(_listArrowTarget, [target](const auto& arrow) {
        if (arrow->Target() != target) return false;
        // The indicator's object is destroyed here, as erasing the entry only drops the reference
        // to it.
        arrow->GetObject().Destroy();
        return true;
    });
}

void MissionArrowGUI::OnFirstFrame() {
    if (!_playerPos) _playerPos = host::Scene::Find<CharacterControl>()->GetTransform();
    UpdateZone();
}

void MissionArrowGUI::OnLateFrame() {
    // The reference to a destroyed target reads as null, so this removes its indicator before the
    // loop below can use it.
    RemovePlayerFollowObject(nullptr);
    if (_listArrowTarget.empty()) return;
    UpdateZone();
    const host::Ref<host::Camera> camera = host::Camera::Main();
    for (const auto& arrow : _listArrowTarget) {
        arrow->Follow(*camera, {_screenCenter, _distanceScreenCheckZone});
        arrow->ShowDistanceFrom(_playerPos->Position(), _minDistanceHideArrow);
    }
}

void MissionArrowGUI::UpdateZone() {
    const host::Vec2 screen = host::Screen::Size();
    _screenCenter = screen * 0.5f;
    // On a 1920 by 1080 screen with a ratio of 0.4, the circle gives 432 both ways, and the
    // ellipse 768 by 432.
    _distanceScreenCheckZone = (_useElipZone ? screen : host::Vec2(std::min(screen.x, screen.y))) * _ratiusZone;
}

}  // namespace Game
