/*
 * Maps a square of the world onto a grid whose first row is the northern edge, at the largest z.
 * Marks go through a bounding box of cells, and faces are then tested at each cell's middle.
 */
#include "assetgen/world/Raster.h"

namespace assetgen {

Raster::Raster(Vec2 centre, float span, int cells, float fill)
    : _topLeft(centre + Vec2(-span, span) / 2.0f),
      _cellSize(span / cells),
      _cells(cells),
      _values(static_cast<size_t>(cells) * cells, fill) {}

Raster::Cell Raster::CellAt(Vec2 point) const {
    // Points outside the square get the nearest edge cell, so callers need no check of their own.
    return glm::clamp(Cell((point - _topLeft) * Vec2(1, -1) / _cellSize), 0, _cells - 1);
}

Vec2 Raster::PointAt(Cell cell) const {
    return _topLeft + (Vec2(cell) + 0.5f) * Vec2(1, -1) * _cellSize;
}

void Raster::EachUnder(const Triangle& face, const std::function<void(Cell, Vec3)>& visit) const {
    const Vec3 a = face.corners[0].position;
    const Vec3 b = face.corners[1].position;
    const Vec3 c = face.corners[2].position;
    EachBetween(Flat(glm::min(a, glm::min(b, c))), Flat(glm::max(a, glm::max(b, c))), [&](Cell cell) {
        // A face that covers no cell's middle is not visited at all.
        const Vec3 weights = Weights(PointAt(cell), face);
        if (IsInside(weights)) visit(cell, glm::mat3(a, b, c) * weights);
    });
}

void Raster::Dab(Vec2 centre, float radius, float peak) {
    EachBetween(centre - radius, centre + radius, [&](Cell cell) {
        (*this)[cell] = std::max((*this)[cell], peak * (1 - glm::distance(PointAt(cell), centre) / radius));
    });
}

void Raster::Blur() {
    for (int stride : {1, _cells}) {
        // Rows are blurred first, then columns. Each pass reads from a copy, or values already
        // blurred would leak into their neighbours.
        const std::vector<float> sharp = _values;
        for (std::size_t i = stride; i + stride < sharp.size(); ++i) {
            _values[i] = (sharp[i - stride] + 2 * sharp[i] + sharp[i + stride]) / 4;
        }
    }
}

void Raster::EachBetween(Vec2 low, Vec2 high, const std::function<void(Cell)>& visit) const {
    // Rows count southwards, so the first cell takes the high y.
    const Cell first = CellAt({low.x, high.y});
    const Cell last = CellAt({high.x, low.y});
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) visit({x, y});
    }
}

}  // namespace assetgen
