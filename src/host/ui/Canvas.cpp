/*
 * Fits canvases to the screen and finds their scale. Enabled canvases are in a running list, which
 * FitAll walks.
 */
#include "host/ui/Canvas.h"

#include "host/scene/RunningList.h"
#include "host/ui/CanvasScaler.h"

namespace host {

void Canvas::Describe(Fields& field) {
    field("sortOrder", sortOrder);
}

bool Canvas::IsRoot() const {
    return !Outer();
}

float Canvas::ScaleFactor() const {
    // Climbs to the root, so only the scaler there counts; without one the scale is 1.
    if (const Ref<Canvas> outer = Outer()) return outer->ScaleFactor();
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::FitAll() {
    RunningList<Canvas>::Get().ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void Canvas::Fit() {
    GetRectTransform().FitToScreen(IsRoot() ? std::optional(ScaleFactor()) : std::nullopt);
}

void Canvas::OnEnable() {
    GetRectTransform().GetParts().canvas = this;
    RunningList<Canvas>::Get().Add(*this);
    // FitAll passes over disabled canvases, so this catches up with the screen.
    Fit();
}

void Canvas::OnDisable() {
    RunningList<Canvas>::Get().Remove(*this);
}

Ref<Canvas> Canvas::Outer() const {
    // Starts at the parent, so that a canvas is not its own outer one.
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace host
