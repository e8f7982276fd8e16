#pragma once

#include "host/scene/Scene.h"

namespace Game {

// Turns a name plate or a marker to the camera without ever tilting it.
class LookAtCamera : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Faces away from the camera, which is how a text or a sprite reads rightly.
    bool isReverseLook = false;

private:
    void OnFrame() override;
};

}  // namespace Game
