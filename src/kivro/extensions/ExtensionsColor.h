#pragma once

#include "host/core/Color.h"

namespace Kivro::ExtensionsColor {

// The plain sum of the four channels.
constexpr float Magnitude(host::Color color) {
    return color.r + color.g + color.b + color.a;
}

}  // namespace Kivro::ExtensionsColor
