#pragma once

#include "host/ui/LayoutGroup.h"

namespace host {

// Puts children one after another along an axis.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& field) override;

protected:
    explicit LinearLayout(Axis axis) : _along(static_cast<int>(axis)), _across(1 - _along) {}

private:
    Vec2 Measure() const override;
    void Arrange() override;
    Vec2 WantedSize(const RectTransform& member) const;

    float _spacing = 0;
    // Children get the size of their content instead of keeping their own.
    bool _fitChildren = false;
    // Children are as high as the row, or as wide as the column.
    bool _stretch = false;

    int _along;
    int _across;
};

// A row, from left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
};

// A column, from the top down.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Axis::Vertical) {}
};

}  // namespace host
