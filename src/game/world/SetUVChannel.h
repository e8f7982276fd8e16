#pragma once

#include "host/scene/Scene.h"

namespace Game {

enum class ShadowMode { On, Off };

// Tells one renderer which UV channel its shader is to read, and whether it casts a shadow.
class SetUVChannel : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void ApplySetting();

    int uvChannelIndex = 0;
    ShadowMode shadowMode = ShadowMode::Off;

private:
    void OnFirstFrame() override { ApplySetting(); }
};

}  // namespace Game
