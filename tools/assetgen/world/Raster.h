#pragma once

#include "assetgen/world/Plan.h"

namespace assetgen {

// A number for each cell of a square of the world, seen from above. Cells count as a picture's pixels do, so north is
// at the top.
class Raster {
public:
    using Cell = glm::ivec2;

    Raster(Vec2 centre, float span, int cells, float fill = 0);

    float& operator[](Cell cell) { return _values[cell.y * _cells + cell.x]; }
    float operator[](Cell cell) const { return _values[cell.y * _cells + cell.x]; }
    // The nearest cell to a point, and the middle of a cell.
    Cell CellAt(Vec2 point) const;
    Vec2 PointAt(Cell cell) const;

    // Visits the cells under a face, with the point of the face above each.
    void EachUnder(const Triangle& face, const std::function<void(Cell, Vec3)>& visit) const;
    // Raises the cells round a point towards `peak`, less and less out to `radius`.
    void Dab(Vec2 centre, float radius, float peak);
    void Blur();

private:
    void EachBetween(Vec2 low, Vec2 high, const std::function<void(Cell)>& visit) const;

    Vec2 _topLeft;
    float _cellSize;
    int _cells;
    std::vector<float> _values;
};

}  // namespace assetgen
