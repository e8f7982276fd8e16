#pragma once

#include "host/ui/LayoutGroup.h"

namespace host {

// Puts children in cells of one size, row by row.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& field) override;

private:
    Vec2 Measure() const override;
    void Arrange() override;
    int ColumnCount() const;

    Vec2 _cellSize{100};
    Vec2 _spacing;
    // With 0, as many as fit.
    int _columns = 0;
};

}  // namespace host
