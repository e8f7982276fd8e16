#pragma once

#include <optional>

#include "host/ui/UiComponent.h"

namespace host {

// The top of a tree of UI elements, drawn over the scene. It covers the screen, and world positions below it are screen
// pixels. Inside another canvas it is an ordinary element that can have a sort order of its own.
class Canvas : public UiComponent {
public:
    void Describe(Fields& field) override;

    bool IsRoot() const;
    // Pixels to a unit.
    float ScaleFactor() const;

    // These follow the size of the screen. The host calls them.
    static void FitAll();
    void Fit();

    // Higher is drawn later and touched first. Without one, a canvas takes that of the canvas around it, or 0.
    std::optional<int> sortOrder;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Canvas> Outer() const;
};

}  // namespace host
