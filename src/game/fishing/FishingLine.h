#pragma once

#include "host/core/Color.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class LineRenderer;
}

namespace Game {

// The line from a rod's tip to its bobber.
class FishingLine : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Ties it to the innermost first child of `pos`.
    void SetLineStart(host::Ref<host::Transform> pos, host::Color lineColor);
    // Changes the sag over this many seconds, or at once for 0.
    void SetCurveHeight(float height, float duration);
    void SetCurveResolution(int resolution);
    // Keeps it out of the picture, cast or not, until it is shown again.
    void Hide(bool hidden) { _hidden = hidden; }
    bool IsHidden() const { return _hidden; }

    host::Ref<host::Transform> startPoint;
    host::Ref<host::Transform> endPoint;
    host::Ref<host::Transform> rodLowestPoint;
    int curveResolution = 20;
    // How far its middle hangs down. Below 0 it arches.
    float curveHeight = 2;

private:
    void OnCreate() override;
    // Late, so that it starts where the animators have left the tip.
    void OnLateFrame() override;

    bool FindRenderer();

    host::Ref<host::LineRenderer> _renderer;
    host::Tween _sag;
    bool _hidden = false;
};

}  // namespace Game
