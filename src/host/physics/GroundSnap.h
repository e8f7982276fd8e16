#pragma once

#include "host/scene/Component.h"

namespace host {

// Lays its object on the ground below its parent, smaller the higher the parent is, as suits a contact shadow.
class GroundSnap : public Component {
public:
    void Describe(Fields& field) override;

private:
    int ExecutionOrder() const override { return kHostOrder; }
    void OnLateFrame() override;

    LayerMask _layers = LayerMask::Of({});
    // From this height on it has shrunk to nothing.
    float _reach = 6;
    uint32_t _snappedVersion = 0;
};

}  // namespace host
