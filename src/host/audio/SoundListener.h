#pragma once

#include "host/scene/Component.h"

namespace host {

// The ear that 3D sounds are heard by, usually on the camera. The last one enabled counts.
class SoundListener : public Component {
public:
    // Null if there is none.
    static const SoundListener* Current();

private:
    int ExecutionOrder() const override { return kHostOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace host
