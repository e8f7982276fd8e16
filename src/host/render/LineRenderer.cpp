/*
 * Gives the ribbon its points in world space, each with its share of the way by index, not by
 * distance: of five points, the second is at 0.25.
 */
#include "host/render/LineRenderer.h"

namespace host {

void LineRenderer::Describe(Fields& field) {
    RibbonRenderer::Describe(field);
    field("points", points);
    field("worldSpace", worldSpace);
}

RibbonRenderer::Point LineRenderer::GetPoint(int index) const {
    return {worldSpace ? points[index] : GetTransform().TransformPoint(points[index]),
            InverseLerp(0, static_cast<float>(PointCount() - 1), static_cast<float>(index))};
}

}  // namespace host
