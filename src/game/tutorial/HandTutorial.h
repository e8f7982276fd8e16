/*
 * Declares a hint that serves one target at a time. HandClick, HandHold or DragHand starts it and
 * replaces whatever was showing, and CancelTutorial hides it. The steps for shape, rings and size
 * are public as well, so a caller can run one alone.
 */
#pragma once

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class Image;
class RectTransform;
class Sprite;
}  // namespace host

namespace Game {

// A scoped enum has int as its underlying type unless told otherwise, so it can be passed by value
// here without its definition.
enum class TutorialLockZoneType;

// The pointing hand of a tutorial step, with the outline that pulses round the button it points at and the shape of
// the hole that the mask leaves there.
class HandTutorial : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void HandClick(host::RectTransform& posClick, TutorialLockZoneType zoneTypeInput);
    void HandHold(host::RectTransform& posHold, TutorialLockZoneType zoneTypeInput);
    void DragHand(host::RectTransform& posFrom, host::RectTransform& posTo, TutorialLockZoneType zoneTypeInput);
    void CancelTutorial();

    void ChangeShapeTarget(TutorialLockZoneType zoneTypeInput);
    void EffectOutLineTarget();
    void PlayEffect() { EffectOutLineTarget(); }
    void ScaleSize(const host::RectTransform& rectTransform);
    static void ChangeAlpha(host::Image& image, float alpha);

private:
    // Without this the endless tweens would outlast the hint when something else disables the
    // object.
    void OnDisable() override { KillTweens(); }

    void PointAt(host::RectTransform& target, TutorialLockZoneType zoneType);
    void FaceInwards(const host::RectTransform& target);
    void KillTweens();
    host::RectTransform& Rect() const;

    host::Ref<host::Transform> _handIcon;
    // The scale at the far end of the pulse, which starts at 1: a value below 1 shrinks the hand,
    // one above 1 enlarges it.
    float _valueScale = 0.2f;
    float _durationScale = 0.2f;
    float _durationMove = 1;
    // Waited at both ends of a drag, so it counts twice in each round.
    float _delayMoveStop = 0.3f;
    float _durationScaleEffect = 0.4f;

    host::Ref<host::Image> _maskInputZone;
    host::Ref<host::Image> _imageOutLine;
    host::Ref<host::Image> _imageOutLineEffect;
    host::Ref<host::Image> _imageOutLineEffect2;
    std::shared_ptr<host::Sprite> _rectangleSprite;
    std::shared_ptr<host::Sprite> _circleSprite;
    std::shared_ptr<host::Sprite> _rectangeleOutLineSprite;
    std::shared_ptr<host::Sprite> _circleOutLineSprite;
    std::shared_ptr<host::Sprite> _rectangeleOutLineSpriteEffect;
    std::shared_ptr<host::Sprite> _circleOutLineSpriteEffect;

    // _tweenHand scales the icon in place and _sequence moves it between two targets. PointAt and
    // DragHand kill both before starting their own, so a hint runs only one of them, beside the
    // rings.
    host::Tween _tweenHand;
    host::Tween _sequence;
    host::Tween _sequenceEffectOutLine;
};

}  // namespace Game
