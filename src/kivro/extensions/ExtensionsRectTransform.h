/*
 * Changes one axis of a UI rectangle's size or anchored position at a time, and measures its scale
 * in the world. The position setters read the current value and write it back with the other axis
 * unchanged.
 */
#pragma once

#include "host/ui/RectTransform.h"

namespace Kivro::ExtensionsRectTransform {

// Helpers for the rectangles of UI elements.

inline void SetWidth(host::RectTransform& rect, float width) {
    rect.SetSize(host::Axis::Horizontal, width);
}

inline void SetHeight(host::RectTransform& rect, float height) {
    rect.SetSize(host::Axis::Vertical, height);
}

inline void SetAnchoredPositionX(host::RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

inline void SetAnchoredPositionY(host::RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

inline void TranslateXY(host::RectTransform& rect, float x, float y) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() + host::Vec2(x, y));
}

inline void TranslateX(host::RectTransform& rect, float x) {
    TranslateXY(rect, x, 0);
}

inline void TranslateY(host::RectTransform& rect, float y) {
    TranslateXY(rect, 0, y);
}

inline void StretchByParent(host::RectTransform& rect) {
    // The 3D position is cleared, so an offset in depth goes too.
    rect.SetAnchoredPosition3D({});
    rect.Fill();
}

// Its width in the world over its width in its own units.
inline float GetUnitPerPixel(const host::RectTransform& rect) {
    // The length leaves rotation out, and only the x axis is measured. At a world scale of 0.01
    // this gives 0.01, and GetPixelPerUnit gives 100.
    return glm::length(rect.TransformVector(host::kRight));
}

// Needs a scale on x that is not zero.
inline float GetPixelPerUnit(const host::RectTransform& rect) {
    return 1 / GetUnitPerPixel(rect);
}

}  // namespace Kivro::ExtensionsRectTransform
