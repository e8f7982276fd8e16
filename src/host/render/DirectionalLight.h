#pragma once

#include "host/scene/Scene.h"

namespace host {

// The sun, which shines along its object's forward axis. If several run, the one enabled last lights the scene.
class DirectionalLight : public Component {
public:
    static Ref<DirectionalLight> Sun();

    void Describe(Fields& field) override;

    Color color{1, 0.94f, 0.8f};
    float intensity = 0.5f;

protected:
    int ExecutionOrder() const override { return kHostOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace host
