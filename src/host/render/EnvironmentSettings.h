#pragma once

#include "host/render/Environment.h"
#include "host/scene/Scene.h"

namespace host {

// Gives a scene the Environment that it starts with, and takes it away again with the scene.
class EnvironmentSettings : public Component {
public:
    void Describe(Fields& field) override { _settings.Describe(field); }

protected:
    int ExecutionOrder() const override { return kHostOrder; }
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Ref<EnvironmentSettings> s_inForce;

    Environment _settings;
};

}  // namespace host
