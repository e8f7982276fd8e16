/*
 * Passes the host's scene changes and quit notice on to the hub's own events.
 */
#include "kivro/core/MonoCallback.h"

namespace Kivro {

void MonoCallback::OnCreate() {
    MonoSingleton::OnCreate();
    host::Scene::ActiveSceneChanged().Add(*this, [this](const host::SceneInfo& previous, const host::SceneInfo& next) {
        EventActiveSceneChanged.Raise(previous, next);
    });
}

void MonoCallback::OnQuit() {
    // The base goes first, so quit listeners already find Instance() empty.
    MonoSingleton::OnQuit();
    EventApplicationQuit.Raise();
}

}  // namespace Kivro
