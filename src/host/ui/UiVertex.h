#pragma once

#include <array>
#include <vector>

#include "host/core/Color.h"
#include "host/core/Geometry.h"

namespace host {

// A corner of a triangle of a graphic, in the graphic's local space.
struct UiVertex {
    Vec2 position;
    Color color;
    // A place in the picture or the glyph atlas; for a box, the offset from its centre.
    Vec2 uv;

    // For a box: half its width and height, its corner radius and its border's width.
    Vec4 box;
    Color borderColor = kTransparent;
    // For a box, the extra width of its bottom border; for a glyph, how far it is thickened in its distance field.
    float swell = 0;
};

// A list of triangles.
using UiMesh = std::vector<UiVertex>;

// Adds two triangles that are like `model` but for their places.
inline void AddQuad(UiMesh& mesh, const Rect& area, const Rect& uv, UiVertex model) {
    constexpr std::array<Vec2, 6> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}};
    for (const Vec2& corner : kCorners) {
        model.position = area.min + area.size * corner;
        model.uv = uv.min + uv.size * corner;
        mesh.push_back(model);
    }
}

}  // namespace host
