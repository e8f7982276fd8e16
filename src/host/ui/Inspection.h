#pragma once

#include <string>
#include <vector>

#include "host/core/Geometry.h"

namespace host {

// Something that the player can see or operate.
struct VisibleElement {
    std::string path;
    // What it reads, without tags; empty unless it is a label.
    std::string text;
    // In screen pixels, less what masks and the screen's edges cut off.
    Rect rect;
    // Whether a finger on the centre of `rect` would operate this element, or the control that it is part of.
    bool isClickable = false;
};

// Lists the visible graphics and the controls that they make up, from the back to the front. It changes nothing.
std::vector<VisibleElement> InspectCanvas();

}  // namespace host
