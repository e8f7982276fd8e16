#pragma once

#include "host/content/Assets.h"

namespace Game {

// The colours of the day. Each gradient runs from midnight at 0 to midnight at 1.
class LightingPreset : public host::Asset {
public:
    void Describe(host::Fields& field) override {
        field("DirectionalColor", DirectionalColor);
        field("FogColor", FogColor);
    }

    host::Gradient DirectionalColor;
    host::Gradient FogColor;
};

}  // namespace Game
