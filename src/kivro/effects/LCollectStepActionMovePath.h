#pragma once

#include "host/tween/Path.h"
#include "kivro/effects/LCollectStepActionMove.h"

namespace Kivro {

// A collect step that moves the copy along a path.
class LCollectStepActionMovePath : public LCollectStepActionMove {
public:
    void Describe(host::Fields& field) override;

    bool CheckPoints() const { return _pathType != host::PathType::CubicBezier || _points.size() == 2; }

private:
    host::Tween GetTween(LCollectItem& item) const override;
    host::Path PathBetween(host::Vec3 start, host::Vec3 end) const;

    host::PathType _pathType = host::PathType::Linear;
    // On each axis, shares of the way from the start to the end.
    std::vector<host::Vec3> _points;
};

}  // namespace Kivro
