#pragma once

#include <span>

#include "host/ui/Graphic.h"

namespace host {

// A graphic that is on a canvas now, with what its ancestors do to it.
struct CanvasItem {
    Graphic* graphic = nullptr;
    // The part of the screen that masks leave to it.
    Rect clip;
    float alpha = 1;
    bool blocksPointer = true;
    // The sort order, the canvas's age and the place in its tree.
    std::array<int, 3> depth{};
};

// Every running graphic on every canvas, from the back to the front. The list is valid until the next call.
std::span<const CanvasItem> CollectCanvasItems();

// The front one that a finger would meet at this point, or null. It too is valid until the next call of either.
const CanvasItem* FindCanvasItemAt(Vec2 point);

}  // namespace host
