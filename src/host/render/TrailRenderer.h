#pragma once

#include "host/render/RibbonRenderer.h"

namespace host {

// A ribbon along the way that its object has come. It starts at the object, and is cleared when it is disabled.
class TrailRenderer : public RibbonRenderer {
public:
    void Describe(Fields& field) override;

    void Clear() { _marks.clear(); }

    // Seconds from the start of the ribbon to its end.
    float lifetime = 1;
    // Metres between two of its points.
    float spacing = 0.5f;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnDisable() override;
    void OnLateFrame() override;

    int PointCount() const override { return _marks.empty() ? 0 : static_cast<int>(_marks.size()) + 1; }
    Point GetPoint(int index) const override;

    std::vector<Mark> _marks;  // The newest is last.
};

}  // namespace host
