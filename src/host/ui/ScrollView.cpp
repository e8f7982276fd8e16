/*
 * Scrolls by setting the content's anchored position, which Range limits and Overshoot measures
 * against those limits. Drag and wheel events move the content at once. OnLateFrame then either
 * derives a velocity from the finger's movement or, with no finger down, lets Coast carry on with
 * that velocity and bring the content back into range. It compares the position with the last
 * frame's, so onValueChanged reports a move whatever caused it. The content must be set before
 * positions are read or set.
 */
#include "host/ui/ScrollView.h"

#include "host/content/Fields.h"
#include "host/core/Time.h"
#include "host/ui/LayoutDriver.h"

namespace host {
namespace {

constexpr float kWheelStep = 120;
constexpr float kSlowestSpeed = 4;
// Sharpnesses of exponential smoothing.
constexpr float kFriction = 2.5f;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpringBack = 14;
constexpr float kSpeedTracking = 20;
// An overshoot this small is put right at once.
constexpr float kSettledDistance = 0.1f;
// How much of a pull beyond the end the content follows at first.
constexpr float kGive = 0.5f;

}  // namespace

void ScrollView::Describe(Fields& field) {
    field.Required("content", content);
    field("horizontal", horizontal);
    field("vertical", vertical);
    field("movement", movement);
    field("inertia", inertia);
    field("onValueChanged", onValueChanged);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 scrolled = range.Max() - content->AnchoredPosition();
    // An axis with nothing to scroll reads as the left or the top end, which also avoids a
    // division by zero.
    return {range.size.x > 0 ? scrolled.x / range.size.x : 0, range.size.y > 0 ? scrolled.y / range.size.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(Axis::Horizontal, position.x);
    SetNormalizedPosition(Axis::Vertical, position.y);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    // The range depends on the content's size, so pending layout has to be done first. The
    // position is not clamped, and listeners hear of the move in the next late frame.
    LayoutDriver::Settle();
    const int index = static_cast<int>(axis);
    const Rect range = Range();
    Vec2 anchored = content->AnchoredPosition();
    anchored[index] = range.Max()[index] - range.size[index] * position;
    content->SetAnchoredPosition(anchored);
    velocity[index] = 0;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (_finger) return;
    _finger = event.finger;
    // Measured from where the press began, so the content also makes up for the way the finger
    // went before the drag began.
    _grip = content->AnchoredPosition() - Viewport().ScreenToLocal(event.pressPosition);
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_finger != event.finger) return;
    // FreeAxes is 0 or 1 for each axis, so a locked axis keeps its position.
    Vec2 position = glm::mix(content->AnchoredPosition(), Viewport().ScreenToLocal(event.position) + _grip, FreeAxes());
    const Vec2 overshoot = Overshoot(position);
    position -= overshoot;
    if (movement == Movement::Elastic) {
        // The pull gets stiffer with distance and stays short of the viewport's size: in one of
        // 200 units, an overshoot of 100 becomes 50 / (50 / 200 + 1) = 40.
        position += overshoot * kGive / (glm::abs(overshoot) * kGive / glm::max(Viewport().Size(), 1.0f) + 1.0f);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (_finger == event.finger) _finger.reset();
}

void ScrollView::OnWheel(float notches) {
    // If both axes scroll, the wheel moves the vertical one. It stops at the ends even when
    // movement is Elastic.
    const Vec2 direction = vertical ? Vec2(0, -1) : Vec2(horizontal, 0);
    const Vec2 position = content->AnchoredPosition() + direction * notches * kWheelStep;
    content->SetAnchoredPosition(position - Overshoot(position));
    velocity = {};
}

void ScrollView::OnEnable() {
    if (content) _lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDisable() {
    _finger.reset();
    velocity = {};
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    LayoutDriver::Settle();
    // A finger that rests lets the velocity fade towards zero, so releasing after a pause does not
    // fling the content.
    if (_finger) {
        velocity =
            Lerp(velocity, (content->AnchoredPosition() - _lastPosition) / seconds, Smoothing(kSpeedTracking, seconds));
    } else {
        Coast(seconds);
    }
    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(_lastPosition, position) != position) onValueChanged.Raise(NormalizedPosition());
}

const RectTransform& ScrollView::Viewport() const {
    return content->ParentRect() ? *content->ParentRect() : GetRectTransform();
}

Rect ScrollView::Range() const {
    const Rect& view = Viewport().GetRect();
    // Content that is too small counts as grown to the viewport's size about its pivot.
    const Vec2 size = glm::max(content->Size() * Vec2(content->LocalScale()), view.size);
    const Vec2 anchor = view.min + view.size * glm::mix(content->AnchorMin(), content->AnchorMax(), content->Pivot());
    // At the highest position the lower edges meet, at the lowest the upper ones. With a view from
    // -100 to 100, content 500 high and anchors and pivot at 1, the anchor is 100 and the highest
    // position -100 + 500 - 100 = 300. The slack is 300 too, so the range runs from 0 to 300.
    const Vec2 highest = view.min + size * content->Pivot() - anchor;
    const Vec2 slack = size - view.size;
    return {highest - slack, slack};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect range = Range();
    return (position - glm::clamp(position, range.min, range.Max())) * FreeAxes();
}

void ScrollView::Coast(float seconds) {
    if (!inertia || glm::length(velocity) < kSlowestSpeed) velocity = {};
    Vec2 position = content->AnchoredPosition() + velocity * FreeAxes() * seconds;
    const Vec2 overshoot = Overshoot(position);
    // Clamped movement and tiny overshoots are corrected in full, larger elastic ones by a share
    // each frame. This also runs at rest, so content that has shrunk returns to its range.
    for (int axis = 0; axis < 2; ++axis) {
        const bool springs = movement == Movement::Elastic && std::abs(overshoot[axis]) > kSettledDistance;
        position[axis] -= overshoot[axis] * (springs ? Smoothing(kSpringBack, seconds) : 1);
        velocity[axis] *= 1 - Smoothing(overshoot[axis] != 0 ? kFrictionBeyondEnd : kFriction, seconds);
    }
    content->SetAnchoredPosition(position);
}

}  // namespace host
