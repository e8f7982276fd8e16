#pragma once

#include "host/tween/TransformTweens.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

// Tweens of interface elements, which own them.
namespace host {

ValueTween<float> TweenAlpha(CanvasGroup& group, float end, float seconds);
ValueTween<float> TweenAlpha(Graphic& graphic, float end, float seconds);
ValueTween<Color> TweenColor(Graphic& graphic, Color end, float seconds);

ValueTween<Vec2> TweenAnchoredPosition(RectTransform& rect, Vec2 end, float seconds);
ValueTween<Vec3> TweenAnchoredPosition3D(RectTransform& rect, Vec3 end, float seconds);
// Moves along one axis and leaves the other free.
ValueTween<float> TweenAnchoredPosition(RectTransform& rect, Axis axis, float end, float seconds);
ValueTween<Vec2> TweenSizeDelta(RectTransform& rect, Vec2 end, float seconds);

}  // namespace host
