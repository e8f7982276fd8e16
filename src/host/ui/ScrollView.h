#pragma once

#include <optional>

#include "host/core/Event.h"
#include "host/ui/Pointer.h"
#include "host/ui/UiComponent.h"

namespace host {

// Moves its content within the content's parent, by drag or by wheel. Disabled, it leaves the content where it is.
class ScrollView : public UiComponent, public PressHandler, public DragHandler, public WheelHandler {
public:
    // What happens at the ends.
    enum class Movement { Elastic, Clamped };

    void Describe(Fields& field) override;

    // From 0 at the left and the bottom to 1 at the right and the top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);

    void OnPointerDown(const PointerEvent&) override { velocity = {}; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    // Of the content, in units a second.
    Vec2 velocity;

    // With the normalised position, in each frame in which the content has moved.
    Event<Vec2> onValueChanged;

    // The anchored positions at which the content covers the viewport.
    Rect Range() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    const RectTransform& Viewport() const;
    Vec2 FreeAxes() const { return {horizontal, vertical}; }
    // How far a position lies beyond that, on the axes that scroll.
    Vec2 Overshoot(Vec2 position) const;
    void Coast(float seconds);

    std::optional<int> _finger;
    // From the finger to the content's anchored position.
    Vec2 _grip;
    Vec2 _lastPosition;
};

}  // namespace host
