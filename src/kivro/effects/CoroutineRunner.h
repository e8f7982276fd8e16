#pragma once

#include "host/scene/Component.h"

namespace Kivro {

// Runs the routines of helpers that have no object of their own. It survives scene loads.
class CoroutineRunner : public host::Component {
public:
    static CoroutineRunner& Instance() {
        if (!s_instance) {
            s_instance = host::SceneObject::Create("CoroutineRunner").AddComponent<CoroutineRunner>();
            s_instance->GetObject().KeepAcrossLoads();
        }
        return *s_instance;
    }

private:
    static inline host::Ref<CoroutineRunner> s_instance;
};

}  // namespace Kivro
