#pragma once

#include "host/content/Fields.h"

namespace OrvaneCommon {

// How a popup scales its body in and out, in real seconds.
struct PopupAdvancedConfig {
    void Describe(host::Fields& field) {
        field("animScaleWhenShow", animScaleWhenShow);
        field("animScaleWhenClose", animScaleWhenClose);
        field("timeAnimScaleShow", timeAnimScaleShow);
        field("timeAnimScaleClose", timeAnimScaleClose);
    }

    bool animScaleWhenShow = true;
    bool animScaleWhenClose = true;
    float timeAnimScaleShow = 0.3f;
    float timeAnimScaleClose = 0.2f;
};

}  // namespace OrvaneCommon
