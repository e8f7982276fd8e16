/*
 * Puts members into equal cells from the top left, row by row, inside a block that is aligned as a
 * whole.
 */
#include "host/ui/GridLayout.h"

namespace host {

void GridLayout::Describe(Fields& field) {
    LayoutGroup::Describe(field);
    field("cellSize", _cellSize);
    field("spacing", _spacing);
    field("columns", _columns);
    field.Check(_cellSize.x + _spacing.x > 0, "cellSize", "must be above 0");
}

Vec2 GridLayout::Measure() const {
    const int count = static_cast<int>(Members().size());
    if (count == 0) return {};
    const int columns = std::min(ColumnCount(), count);
    // Rounds the rows up: 7 members in 3 columns make 3 rows. Cells of 100 with a spacing of 10
    // are then 3 * 110 - 10 = 320 wide.
    return Vec2(columns, (count + columns - 1) / columns) * (_cellSize + _spacing) - _spacing;
}

void GridLayout::Arrange() {
    const Rect block = Align(Measure());
    const Vec2 first(block.min.x, block.Max().y - _cellSize.y);
    const int columns = ColumnCount();
    int index = 0;
    for (RectTransform* member : Members()) {
        Put(*member, {first + Vec2(index % columns, -(index / columns)) * (_cellSize + _spacing), _cellSize});
        ++index;
    }
}

int GridLayout::ColumnCount() const {
    if (_columns > 0) return _columns;
    constexpr float kRoundingSlack = 0.01f;
    // The last column needs no spacing after it, so 320 gives 330.01 / 110, or 3 columns. The
    // slack saves a column that rounding would lose.
    const float width = InnerArea().size.x + _spacing.x + kRoundingSlack;
    return std::max(static_cast<int>(width / (_cellSize.x + _spacing.x)), 1);
}

}  // namespace host
