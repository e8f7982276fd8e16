/*
 * Builds tweens for interface elements by pairing a way to read a property with a way to write it,
 * and passing both on with the end value and the duration. Where the property is only part of a
 * larger value, as with a graphic's opacity or one axis of a position, small lambdas pick that
 * part out.
 */
#include "host/ui/UiTweens.h"

namespace host {

ValueTween<float> TweenAlpha(CanvasGroup& group, float end, float seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, seconds);
}

ValueTween<float> TweenAlpha(Graphic& graphic, float end, float seconds) {
    const auto alphaOf = [](const Graphic* faded) { return faded->GetColor().a; };
    return TweenProperty(graphic, alphaOf, &Graphic::SetAlpha, end, seconds);
}

ValueTween<Color> TweenColor(Graphic& graphic, Color end, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, end, seconds);
}

ValueTween<Vec2> TweenAnchoredPosition(RectTransform& rect, Vec2 end, float seconds) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, seconds);
}

ValueTween<Vec3> TweenAnchoredPosition3D(RectTransform& rect, Vec3 end, float seconds) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D, end, seconds);
}

ValueTween<float> TweenAnchoredPosition(RectTransform& rect, Axis axis, float end, float seconds) {
    const auto index = static_cast<int>(axis);
    const auto read = [&rect, index] { return rect.AnchoredPosition()[index]; };
    const auto write = [&rect, index](float value) {
        // The position is read afresh at each write, so the other axis keeps whatever it was given
        // meanwhile, for instance by a tween of its own.
        Vec2 position = rect.AnchoredPosition();
        position[index] = value;
        rect.SetAnchoredPosition(position);
    };
    return TweenValue(rect, read, write, end, seconds);
}

ValueTween<Vec2> TweenSizeDelta(RectTransform& rect, Vec2 end, float seconds) {
    return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, seconds);
}

}  // namespace host
