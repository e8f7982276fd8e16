#include "game/missions/IconArrowGUI.h"

#include "host/render/Camera.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace Game {
namespace {

using host::Vec2;
using host::Vec3;

// Long enough to be placed first, so that it never shows where its template left it.
constexpr float kTurnOnDelay = 0.1f;

// A point behind the camera projects mirrored. This turns it back and moves it below the screen.
Vec2 CorrectedForDepth(Vec3 point, Vec2 center) {
    if (point.z >= 0) return point;
    return {-point.x, point.y > center.y ? -center.y : std::min(-point.y, 0.0f)};
}

}  // namespace

void IconArrowGUI::Describe(host::Fields& field) {
    field("arrowDirect", _arrowDirect);
    field("arrowIcon", _arrowIcon);
    field("pointIcon", _pointIcon);
    field("distanceText", _distanceText);
    field("imageIconTarget", _imageIconTarget);
    field("iconBoat", _iconBoat);
    field("offsetTarget", _offsetTarget);
    field("offsetTargetMain", _offsetTargetMain);
}

void IconArrowGUI::InitArrow(host::Transform& target, TypeArrowGUI kind) {
    _objectFollow = target;
    _offsetTargetVector = host::kUp * _offsetTarget;
    _offsetTargetMainVector = host::kUp * _offsetTargetMain;
    kind == TypeArrowGUI::Boat ? ChangeIcon(_iconBoat) : _imageIconTarget->GetObject().SetActive(false);
    GetObject().SetActive(false);
    _tweenDelayTurnOn = host::DelayedCall(*this, kTurnOnDelay, [this] { GetObject().SetActive(true); }).InRealTime();
}

void IconArrowGUI::ChangeIcon(std::shared_ptr<host::Sprite> icon) {
    _imageIconTarget->SetSprite(std::move(icon));
}

void IconArrowGUI::Follow(const host::Camera& camera, const Zone& zone) {
    const Vec3 target = _objectFollow->Position();
    const Vec3 main = camera.WorldToScreen(target + _offsetTargetMainVector);
    const Vec2 offset = CorrectedForDepth(main, zone.center) - zone.center;
    const float reach = glm::length(offset / zone.halfAxes);
    const bool isOnZone = main.z >= 0 && reach <= 1;

    _pointIcon->SetActive(isOnZone);
    _distanceText->GetObject().SetActive(isOnZone);
    _arrowIcon->SetActive(!isOnZone);
    if (isOnZone) return _arrowDirect->SetPosition(camera.WorldToScreen(target + _offsetTargetVector) + TipLift());

    _arrowDirect->SetPosition({zone.center + offset / reach, 0});
    _arrowIcon->GetTransform().SetEulerAngles({0, 0, glm::degrees(std::atan2(-offset.y, -offset.x)) - 90});
}

// The tip's point, not the badge's middle, rests over the target, so the badge never hides a name under it.
Vec3 IconArrowGUI::TipLift() const {
    const host::Rect tip = host::RectTransform::Of(*_pointIcon->GetComponent<host::Image>()).ScreenRect();
    return {0, std::max(_arrowDirect->Position().y - tip.min.y, 0.0f), 0};
}

void IconArrowGUI::ShowDistanceFrom(Vec3 player, float minDistance) {
    const float distance = glm::distance(player, _objectFollow->Position());
    if (!_tweenDelayTurnOn.IsAlive()) GetObject().SetActive(distance > minDistance);
    _distanceText->SetText(fmt::format("{}m", host::RoundToInt(distance)));
}

}  // namespace Game
