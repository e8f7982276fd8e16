/*
 * Points an animated hand at a UI element, with a mask shape, an outline and two pulsing rings
 * around it. HandClick and HandHold share PointAt, where the hand pulses in place, while DragHand
 * moves it from one element to another and back. Each first kills the running tweens, then picks
 * the sprites for the zone's shape and lays this element over the target. The loops have no end of
 * their own, so they run until the next hint, CancelTutorial or a disable. They use real time and
 * go on while the game clock is stopped.
 */
#include "game/tutorial/HandTutorial.h"

#include "game/tutorial/TutorialChain.h"
#include "host/core/Screen.h"
#include "host/render/Sprite.h"
#include "host/tween/Sequence.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiTweens.h"

using namespace host;

namespace Game {

namespace {

// The pulse of the outline starts this much larger than the target, and fades in as it shrinks onto it.
constexpr float kOutlineStartScale = 1.4f;
// The second ring starts further out and takes the same time, so it closes in twice as fast: it
// loses 0.8 of scale where the first loses 0.4.
constexpr float kOutline2StartScale = 1.8f;
constexpr float kOutlineEndAlpha = 0.5f;

// In screen pixels, which are a canvas's world space.
Vec3 Centre(const RectTransform& rect) {
    // The screen rectangle gives only x and y, so z is taken from the target, which keeps the hand
    // at its depth.
    return {rect.ScreenRect().Center(), rect.Position().z};
}

}  // namespace

void HandTutorial::Describe(Fields& field) {
    // The required references are used below with no null test. The timings may be left out, as
    // the header gives them defaults.
    field.Required("handIcon", _handIcon);
    field("valueScale", _valueScale);
    field("durationScale", _durationScale);
    field("durationMove", _durationMove);
    field("delayMoveStop", _delayMoveStop);
    field("durationScaleEffect", _durationScaleEffect);
    field.Required("maskInputZone", _maskInputZone);
    field.Required("imageOutLine", _imageOutLine);
    field.Required("imageOutLineEffect", _imageOutLineEffect);
    field.Required("imageOutLineEffect2", _imageOutLineEffect2);
    field("rectangleSprite", _rectangleSprite);
    field("circleSprite", _circleSprite);
    field("rectangeleOutLineSprite", _rectangeleOutLineSprite);
    field("circleOutLineSprite", _circleOutLineSprite);
    field("rectangeleOutLineSpriteEffect", _rectangeleOutLineSpriteEffect);
    field("circleOutLineSpriteEffect", _circleOutLineSpriteEffect);
}

void HandTutorial::HandClick(RectTransform& posClick, TutorialLockZoneType zoneTypeInput) {
    PointAt(posClick, zoneTypeInput);
}

void HandTutorial::HandHold(RectTransform& posHold, TutorialLockZoneType zoneTypeInput) {
    PointAt(posHold, zoneTypeInput);
}

void HandTutorial::PointAt(RectTransform& target, TutorialLockZoneType zoneType) {
    // An earlier hint may still be looping, and its tweens would go on writing the same scale and
    // position.
    KillTweens();
    ChangeShapeTarget(zoneType);
    EffectOutLineTarget();
    GetObject().SetActive(true);
    ScaleSize(target);
    FaceInwards(target);
    // A pulse that was killed halfway leaves the icon at some scale in between. The new tween
    // starts from the scale it finds, so it is put back to 1 first.
    _handIcon->SetLocalScale(Vec3(1));
    // With the default values the icon goes from 1 to 0.2 in 0.2 seconds and back in another 0.2.
    _tweenHand = TweenScale(*_handIcon, Vec3(_valueScale), _durationScale)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(-1, LoopType::Yoyo)
                     .InRealTime();
}

void HandTutorial::DragHand(RectTransform& posFrom, RectTransform& posTo, TutorialLockZoneType zoneTypeInput) {
    KillTweens();
    ChangeShapeTarget(zoneTypeInput);
    EffectOutLineTarget();
    GetObject().SetActive(true);
    _handIcon->SetLocalScale(Vec3(1));
    // This element is laid over the start and stays there; only the hand icon travels.
    ScaleSize(posFrom);
    _handIcon->SetPosition(Centre(posFrom));
    // Both centres are read once, here, so a target that moves later is not followed. One round
    // takes 1 + 0.3 + 1 + 0.3 = 2.6 seconds by default and ends where it began, so the loop
    // restarts without a jump.
    _sequence = Sequence(*this)
                    .Append(TweenPosition(*_handIcon, Centre(posTo), _durationMove).SetEase(Ease::InOutSine))
                    .AppendInterval(_delayMoveStop)
                    .Append(TweenPosition(*_handIcon, Centre(posFrom), _durationMove).SetEase(Ease::InOutSine))
                    .AppendInterval(_delayMoveStop)
                    .SetLoops(-1)
                    .InRealTime();
}

void HandTutorial::CancelTutorial() {
    KillTweens();
    GetObject().SetActive(false);
}

void HandTutorial::ChangeShapeTarget(TutorialLockZoneType zoneTypeInput) {
    // The mask, the outline and both rings change in one step, so that they match the same zone. A
    // zone type without a case here would keep the sprites of the previous target.
    switch (zoneTypeInput) {
        case TutorialLockZoneType::Rectangle:
            _maskInputZone->SetSprite(_rectangleSprite);
            _imageOutLine->SetSprite(_rectangeleOutLineSprite);
            _imageOutLineEffect->SetSprite(_rectangeleOutLineSpriteEffect);
            _imageOutLineEffect2->SetSprite(_rectangeleOutLineSpriteEffect);
            break;
        case TutorialLockZoneType::Circle:
            _maskInputZone->SetSprite(_circleSprite);
            _imageOutLine->SetSprite(_circleOutLineSprite);
            _imageOutLineEffect->SetSprite(_circleOutLineSprite);
            _imageOutLineEffect2->SetSprite(_circleOutLineSpriteEffect);
            break;
    }
}

void HandTutorial::EffectOutLineTarget() {
    // PlayEffect and outside callers can get here without KillTweens, so a pulse that is still
    // running is stopped here too.
    _sequenceEffectOutLine.Kill();
    // Both rings start large and clear, and shrink onto the target as they fade in, together.
    const Sequence pulse(*this);
    for (const auto& [ring, startScale] :
         {std::pair{_imageOutLineEffect, kOutlineStartScale}, std::pair{_imageOutLineEffect2, kOutline2StartScale}}) {
        // The tweens run from the values they find, so the large scale and the zero alpha are set
        // before they are made. Each round ends at scale 1 and alpha 0.5, then jumps back to the
        // start.
        ring->GetTransform().SetLocalScale(Vec3(startScale));
        ChangeAlpha(*ring, 0);
        pulse.Join(TweenScale(ring->GetTransform(), Vec3(1), _durationScaleEffect).SetEase(Ease::InQuad))
            .Join(TweenAlpha(*ring, kOutlineEndAlpha, _durationScaleEffect).SetEase(Ease::InQuad));
    }
    _sequenceEffectOutLine = pulse.SetLoops(-1, LoopType::Restart).InRealTime();
}

// The hand reaches in from the side of the screen that has more room, so that it stays on the screen.
void HandTutorial::FaceInwards(const RectTransform& target) {
    // On a screen 1080 wide, a target centred at 800 is past 540 and mirrors the whole element;
    // one at exactly 540 does not.
    const bool fromTheLeft = target.ScreenRect().Center().x > static_cast<float>(Screen::Size().x) / 2;
    GetTransform().SetLocalScale({fromTheLeft ? -1.0f : 1.0f, 1, 1});
}

// The hand covers the target as it shows, whatever scales lie between them.
void HandTutorial::ScaleSize(const RectTransform& rectTransform) {
    RectTransform& hand = Rect();
    const auto canvas = GetComponentInParent<Canvas>();
    const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1;
    // The target's size is in pixels and the size delta is in canvas units: at a scale factor of
    // 2, a target 300 pixels wide needs 150. The position below is in world space, so it is not
    // divided.
    hand.SetSizeDelta(rectTransform.ScreenRect().size / pixelsPerUnit);
    hand.SetPosition(Centre(rectTransform));
}

void HandTutorial::ChangeAlpha(Image& image, float alpha) {
    image.SetAlpha(alpha);
}

void HandTutorial::KillTweens() {
    // The hand's pulse, the drag and the rings are separate endless loops, so stopping one leaves
    // the others running.
    _tweenHand.Kill();
    _sequence.Kill();
    _sequenceEffectOutLine.Kill();
}

RectTransform& HandTutorial::Rect() const {
    return RectTransform::Of(*this);
}

}  // namespace Game
