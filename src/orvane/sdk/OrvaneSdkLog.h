#pragma once

#include "host/scene/Scene.h"

namespace Orvane {

// Keeps its object, and whatever loggers a scene has put on it, for the rest of the run.
class OrvaneSdkLog : public host::Component {
public:
    static inline host::Ref<OrvaneSdkLog> INSTANCE;

protected:
    void OnCreate() override {
        INSTANCE = this;
        GetObject().KeepAcrossLoads();
    }
};

}  // namespace Orvane
