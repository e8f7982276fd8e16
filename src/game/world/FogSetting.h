#pragma once

#include "host/content/Fields.h"

namespace Game {

// The fog of one kind of weather.
struct FogSetting {
    void Describe(host::Fields& field) {
        field("fogPosition", fogPosition);
        field("fogStartDistance", fogStartDistance);
        field("fogEndDistance", fogEndDistance);
    }

    // How far up the sky it reaches.
    float fogPosition = 0;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
};

}  // namespace Game
