#pragma once

#include "host/scene/Scene.h"

namespace Orvane {

// Asks for an app-open ad when the first one has loaded, and whenever the game returns to the foreground.
class OrvaneAppOpenManager : public host::Component {
public:
    // For the back end, each time an app-open ad has loaded.
    static void CheckShowAppOpenFirst();

    static inline host::Ref<OrvaneAppOpenManager> INSTANCE;

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    static inline bool needShowAppOpenFirst = true;
};

}  // namespace Orvane
