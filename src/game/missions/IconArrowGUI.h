#pragma once

#include "host/core/Geometry.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class Camera;
class Image;
class Sprite;
class Text;
}  // namespace host

namespace Game {

enum class TypeArrowGUI { Mission, Talk, Local, Reward, Boat, Item };

// One indicator: a marker over its target while that is near the middle of the screen, and else an arrow towards it.
class IconArrowGUI : public host::Component {
public:
    // The ellipse round the middle of the screen, in pixels.
    struct Zone {
        host::Vec2 center;
        host::Vec2 halfAxes;
    };

    void Describe(host::Fields& field) override;

    void InitArrow(host::Transform& target, TypeArrowGUI kind);
    void ChangeIcon(std::shared_ptr<host::Sprite> icon);
    host::Ref<host::Transform> Target() const { return _objectFollow; }

    void Follow(const host::Camera& camera, const Zone& zone);
    // It hides while the player is no farther from the target than `minDistance`.
    void ShowDistanceFrom(host::Vec3 player, float minDistance);

private:
    host::Vec3 TipLift() const;

    host::Ref<host::Transform> _arrowDirect;
    host::Ref<host::SceneObject> _arrowIcon;
    host::Ref<host::SceneObject> _pointIcon;
    host::Ref<host::Text> _distanceText;
    host::Ref<host::Image> _imageIconTarget;
    std::shared_ptr<host::Sprite> _iconBoat;
    // How far above the target the marker's tip points, and the point that must be in the zone.
    float _offsetTarget = 4.7f;
    float _offsetTargetMain = 1.5f;

    host::Ref<host::Transform> _objectFollow;
    // The head point and the main point, above the target.
    host::Vec3 _offsetTargetVector{0};
    host::Vec3 _offsetTargetMainVector{0};
    host::Tween _tweenDelayTurnOn;
};

}  // namespace Game
