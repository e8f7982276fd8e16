#pragma once

#include "host/tween/Tween.h"
#include "host/ui/ScrollView.h"

namespace Game {

// Makes the horizontal scroll view on its element come to rest on a whole number of steps.
class ScrollSnap : public host::Component, public host::DragHandler {
public:
    void Describe(host::Fields& field) override;

    void OnDragBegin(const host::PointerEvent&) override;
    void OnDragEnd(const host::PointerEvent&) override;

private:
    void OnFirstFrame() override;
    void OnScrolled();
    void SnapToClosestPosition();

    host::Ref<host::ScrollView> _scrollRect;
    host::Ref<host::RectTransform> _content;
    float _snapSpeed = 0.2f;  // Seconds.
    float _snapStep = 135;
    float _minX = -1595;
    float _maxX = 0;

    bool _isDragging = false;
    float _startPosX = 0;
    host::Tween _snap;
};

}  // namespace Game
