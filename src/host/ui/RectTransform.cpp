/*
 * Derives an element's rectangle and local position from its anchors, pivot, anchored position and
 * size delta. The setters store their values and end in `Place`, which works out both. A changed
 * rectangle marks the layouts around it stale, for `LayoutDriver::Settle` to run later, and places
 * the children anew. While `_screenScale` is set, the screen takes the place of the anchors.
 */
#include "host/ui/RectTransform.h"

#include "host/core/Screen.h"
#include "host/ui/Alignment.h"
#include "host/ui/Canvas.h"
#include "host/ui/Insets.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/SizeFitter.h"

namespace host {
namespace {

// The first nine are the values of Alignment.
// clang-format off
enum class AnchorPreset {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Fill, FillTop, FillBottom, FillLeft, FillRight, FillWidth, FillHeight,
};
// clang-format on

Rect AnchorsOf(AnchorPreset preset) {
    switch (preset) {
        case AnchorPreset::Fill: return {{0, 0}, {1, 1}};
        case AnchorPreset::FillTop: return {{0, 1}, {1, 0}};
        case AnchorPreset::FillBottom: return {{0, 0}, {1, 0}};
        case AnchorPreset::FillLeft: return {{0, 0}, {0, 1}};
        case AnchorPreset::FillRight: return {{1, 0}, {0, 1}};
        case AnchorPreset::FillWidth: return {{0, 0.5f}, {1, 0}};
        case AnchorPreset::FillHeight: return {{0.5f, 0}, {0, 1}};
        // The cast relies on the order of the first nine presets; the empty size makes both
        // anchors one point.
        default: return {AlignmentPoint(static_cast<Alignment>(preset)), {}};
    }
}

}  // namespace

RectTransform& RectTransform::Of(const Component& component) {
    auto* rect = dynamic_cast<RectTransform*>(&component.GetTransform());
    if (!rect) throw Error("{} is not a UI element: it needs a 'rect'", component.GetObject().Path());
    return *rect;
}

void RectTransform::Describe(Fields& field) {
    Transform::Describe(field);
    if (field.IsReading()) ReadPlacement(field);
}

void RectTransform::ReadPlacement(Fields& field) {
    AnchorPreset preset = AnchorPreset::Center;
    field("anchor", preset);
    // The preset goes first, so that explicit anchors and pivot override what it sets.
    const Rect anchors = AnchorsOf(preset);
    _anchorMin = anchors.min;
    _anchorMax = anchors.Max();
    _pivot = anchors.Center();

    Insets margin;
    field("anchorMin", _anchorMin);
    field("anchorMax", _anchorMax);
    field("pivot", _pivot);
    field("at", _anchoredPosition);
    field("size", _sizeDelta);
    field("margin", margin);
    for (int axis = 0; axis < 2; ++axis) {
        // On a stretched axis the margin replaces `at` and `size`. Margins of 10 and 30 with a
        // pivot of 0.5 give a delta of -40 and a position of -10.
        if (_anchorMin[axis] == _anchorMax[axis]) continue;
        _sizeDelta[axis] = -margin.Total()[axis];
        _anchoredPosition[axis] = margin.min[axis] + _sizeDelta[axis] * _pivot[axis];
    }
    Place();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Place();
}

void RectTransform::Fill() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Place();
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
    // The depth is stored first, because `Place` keeps the z that it finds.
    StoreLocalPosition({Vec2(LocalPosition()), position.z});
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    Place();
}

void RectTransform::SetSize(Axis axis, float length) {
    const int index = static_cast<int>(axis);
    _sizeDelta[index] = length - AnchorSpan()[index];
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

Rect RectTransform::ScreenRect() const {
    const Bounds box = Bounds{{_rect.Center(), 0}, {glm::abs(_rect.size) * 0.5f, 0}}.Transformed(LocalToWorld());
    return {box.Min(), box.Size()};
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    const Rect around = ScreenRect();
    // A turned element fills only part of its upright box, so the point is also tested in local
    // space.
    return !around.IsEmpty() && around.Contains(point) && _rect.Contains(ScreenToLocal(point));
}

void RectTransform::FitToScreen(std::optional<float> scale) {
    if (!scale && !_screenScale) return;
    _screenScale = scale;
    SetLocalScale(Vec3(scale.value_or(1)));
    Place();
}

void RectTransform::InvalidateLayout() {
    for (RectTransform* rect = this; rect; rect = rect->_parentRect) {
        const Parts& parts = rect->_parts;
        if (parts.layout) parts.layout->Invalidate();
        if (parts.fitter) parts.fitter->Invalidate();
        // The parent is reached in any case; above it the walk goes on only through layouts. An
        // ancestor without one still has its fitter marked before the walk ends.
        if (rect != this && !parts.layout) return;
    }
}

void RectTransform::OnLocalPositionSet() {
    // Keeps the anchored position in step with the local one, so that the next `Place` does not
    // undo the move.
    if (!_screenScale) _anchoredPosition = Vec2(LocalPosition()) - AnchorPoint();
}

void RectTransform::OnParentChanged() {
    // Comes first, because `Place` marks layouts through this pointer.
    _parentRect = dynamic_cast<RectTransform*>(Parent().Get());
    if (_parts.canvas) _parts.canvas->Fit();
    Place();
}

Vec2 RectTransform::AnchorPoint() const {
    // The pivot also picks the point between the anchors: 0.25 with anchors at 0 and 1 is a
    // quarter of the way across the parent.
    return ParentArea().min + ParentArea().size * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::Place() {
    const Vec2 screen = Screen::Size();
    const Vec2 size = _screenScale ? screen / *_screenScale : AnchorSpan() + _sizeDelta;
    const Vec2 position = _screenScale ? screen * _pivot : AnchorPoint() + _anchoredPosition;
    StoreLocalPosition({position, LocalPosition().z});

    const Rect rect{-size * _pivot, size};
    // A mere move ends here, as children depend on the rectangle and not on the position. It also
    // lets nested layouts come to rest, since a size that stays the same marks nothing stale.
    if (std::exchange(_rect, rect) == rect) return;
    InvalidateLayout();
    for (Transform* child : Children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) childRect->Place();
    }
}

}  // namespace host
