#pragma once

#include <optional>

#include "host/core/Geometry.h"
#include "host/scene/Transform.h"

namespace host {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class SizeFitter;

enum class Axis { Horizontal, Vertical };

// The transform of a UI element: a rectangle that is anchored in its parent's. It is always current when read.
//
//     rect: {anchor: TopLeft, at: [24, -24], size: [300, 96]}
//     rect: {anchor: Fill, margin: 16}             # Or [horizontal, vertical], or [left, top, right, bottom].
//     rect: {anchor: FillTop, size: [0, 80], margin: [24, 0]}
//
// `anchor` is an Alignment, Fill, FillTop, FillBottom, FillLeft, FillRight, FillWidth or FillHeight. It sets the pivot
// too; `anchorMin`, `anchorMax` and `pivot` refine it. `margin` places an axis that stretches, `at` and `size` one that
// does not.
class RectTransform : public Transform {
public:
    // The UI components that have run on this object, so that walking the canvas needs no search.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<RectMask> mask;
        Ref<LayoutGroup> layout;
        Ref<LayoutElement> layoutElement;
        Ref<SizeFitter> fitter;
    };

    // Raises an Error if the component's object is not a UI element.
    static RectTransform& Of(const Component& component);

    void Describe(Fields& field) override;

    // Anchors are shares of the parent's rectangle, the pivot a share of this one.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    // Covers the parent exactly.
    void Fill();

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec3 AnchoredPosition3D() const { return {_anchoredPosition, LocalPosition().z}; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredPosition3D(Vec3 position);

    // The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return _rect.size; }
    // These keep the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetSize(Axis axis, float length);

    // From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    // In local space, whose origin is the pivot.
    const Rect& GetRect() const { return _rect; }
    // The upright rectangle around the corners.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 point) const { return InverseTransformPoint({point, Position().z}); }
    bool ContainsScreenPoint(Vec2 point) const;

    // Null if the parent is not a UI element.
    RectTransform* ParentRect() const { return _parentRect; }

    // For the UI's own components.
    Parts& GetParts() { return _parts; }
    const Parts& GetParts() const { return _parts; }
    // Covers the screen at this many pixels to a unit; without a scale, follows the anchors again.
    void FitToScreen(std::optional<float> scale);
    // Tells the layouts that this element has a say in that they have work to do.
    void InvalidateLayout();

protected:
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }
    void OnLocalPositionSet() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override { InvalidateLayout(); }

private:
    void ReadPlacement(Fields& field);
    Rect ParentArea() const { return _parentRect ? _parentRect->_rect : Rect(); }
    Vec2 AnchorSpan() const { return ParentArea().size * (_anchorMax - _anchorMin); }
    Vec2 AnchorPoint() const;
    void Place();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100};

    Rect _rect{Vec2(-50), Vec2(100)};
    std::optional<float> _screenScale;
    RectTransform* _parentRect = nullptr;
    Parts _parts;
};

}  // namespace host
