#pragma once

#include "host/render/RibbonRenderer.h"

namespace host {

// A line through a list of points.
class LineRenderer : public RibbonRenderer {
public:
    void Describe(Fields& field) override;

    std::vector<Vec3> points;
    // Otherwise the points are in the space of its object.
    bool worldSpace = true;

private:
    int PointCount() const override { return static_cast<int>(points.size()); }
    Point GetPoint(int index) const override;
};

}  // namespace host
