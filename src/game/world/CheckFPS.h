#pragma once

#include "host/scene/Scene.h"

namespace host {
class Text;
}

namespace Game {

// Shows the smoothed frame rate in a label, in the colours of a traffic light.
class CheckFPS : public host::Component {
public:
    void Describe(host::Fields& field) override;

    host::Ref<host::Text> fpsText;
    float deltaTime = 0;

private:
    void OnFrame() override;
};

}  // namespace Game
