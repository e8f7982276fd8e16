#pragma once

#include "host/core/Geometry.h"
#include "host/scene/Component.h"

namespace Kivro {

// Anchors its element, whose parent fills the screen, to the part of the screen that no notch hides.
class UISafeArea : public host::Component {
public:
    void Describe(host::Fields& field) override;

private:
    void OnEnable() override { Refresh(); }
    void OnFrame() override;
    void Refresh();
    void ApplySafeArea();

    bool _conformX = true;
    bool _conformY = true;
    bool _refreshOnUpdate = false;

    host::Rect _lastSafeArea;
    host::Vec2i _lastScreenSize;
};

}  // namespace Kivro
