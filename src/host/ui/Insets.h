#pragma once

#include "host/content/Fields.h"

namespace host {

// Distances inwards from the four edges of a rectangle.
struct Insets {
    Vec2 min;  // Left and bottom.
    Vec2 max;  // Right and top.

    Vec2 Total() const { return min + max; }
    Rect Shrink(const Rect& rect) const { return {rect.min + min, rect.size - Total()}; }
};

// One number for all, `[horizontal, vertical]` or `[left, top, right, bottom]`.
template <>
struct Codec<Insets> {
    static void Read(const Value& value, Insets& insets, const ReadContext&) {
        if (value.IsList() && value.Items().size() == 4) {
            const auto edges = FromValue<Vec4>(value);
            insets = {{edges[0], edges[3]}, {edges[2], edges[1]}};
        } else {
            insets.min = insets.max = FromValue<Vec2>(value);
        }
    }
};

}  // namespace host
