#pragma once

#include "host/content/Fields.h"
#include "host/core/Screen.h"
#include "host/ui/UiComponent.h"

namespace host {

// Scales its canvas so that the reference size just fits the screen; the canvas grows along the other axis.
class CanvasScaler : public UiComponent {
public:
    void Describe(Fields& field) override {
        field("referenceResolution", referenceResolution);
        field.Check(referenceResolution.x > 0 && referenceResolution.y > 0, "referenceResolution", "must be above 0");
    }

    // Pixels to a unit.
    float ScaleFactor() const {
        const Vec2 ratio = Vec2(Screen::Size()) / referenceResolution;
        return std::min(ratio.x, ratio.y);
    }

    Vec2 referenceResolution{1920, 1080};
};

}  // namespace host
