#pragma once

#include <functional>

#include "host/scene/Scene.h"

namespace host {
class Text;
class WorldText;
}  // namespace host

namespace OrvaneCommon {

// Counts game time down from one number to another on a label, in whole seconds, and then calls back.
class TextCountDown : public host::Component {
public:
    void Describe(host::Fields& field) override;  // textTarget, textMeshTarget

    void StartCountDown(float from, float to, std::function<void()> actionFinish);

    // Either may be set, or both.
    host::Ref<host::Text> textTarget;
    host::Ref<host::WorldText> textMeshTarget;
    std::function<void()> actionFinish;
    float time = 0;
    float from = 0;
    float to = 0;
    bool running = false;

private:
    void OnFrame() override;
};

}  // namespace OrvaneCommon
