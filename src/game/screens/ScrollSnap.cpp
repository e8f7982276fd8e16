#include "game/screens/ScrollSnap.h"

#include "host/content/Fields.h"
#include "host/ui/UiTweens.h"

namespace Game {

void ScrollSnap::Describe(host::Fields& field) {
    field.Required("scrollRect", _scrollRect);
    field.Required("content", _content);
    field("snapSpeed", _snapSpeed);
    field("snapStep", _snapStep);
    field("minX", _minX);
    field("maxX", _maxX);
    field.Check(_snapStep > 0, "snapStep", "must be above 0");
    field.Check(_minX <= _maxX, "minX", "must not be above maxX");
}

void ScrollSnap::OnDragBegin(const host::PointerEvent&) {
    _isDragging = true;
    _snap.Kill();
}

void ScrollSnap::OnDragEnd(const host::PointerEvent&) {
    _isDragging = false;
    _scrollRect->inertia = false;
    _scrollRect->velocity = {};
    SnapToClosestPosition();
}

void ScrollSnap::OnFirstFrame() {
    _startPosX = _content->AnchoredPosition().x;
    _scrollRect->onValueChanged.Add(this, &ScrollSnap::OnScrolled);
}

void ScrollSnap::OnScrolled() {
    // A snap scrolls too, and must not start another in each of its frames.
    if (!_isDragging && !_snap.IsPlaying()) SnapToClosestPosition();
}

void ScrollSnap::SnapToClosestPosition() {
    const int steps = host::RoundToInt((_content->AnchoredPosition().x - _startPosX) / _snapStep);
    // Nor beyond the end of what the view can scroll, which a window's size may bring nearer than the last step: a
    // snap past it would pull against the view for ever, and drag the content off the end later.
    const float end = std::min(_maxX, std::max(_minX, _scrollRect->Range().min.x));
    const float target = std::clamp(_startPosX + static_cast<float>(steps) * _snapStep, end, _maxX);
    if (target == _content->AnchoredPosition().x) {
        _scrollRect->inertia = true;
        return;
    }
    _snap = host::TweenAnchoredPosition(*_content, host::Axis::Horizontal, target, _snapSpeed)
                .SetEase(host::Ease::OutCubic)
                .OnComplete(*this, [this] { _scrollRect->inertia = true; });
}

}  // namespace Game
