#include "host/scene/SceneLoad.h"

#include "host/scene/Instancer.h"
#include "host/scene/Scene.h"

namespace host {

Routine SceneLoad::Run([[maybe_unused]] std::shared_ptr<SceneLoad> keepAlive) {
    // A fixed number of frames, not a time budget, so that a seeded game does not depend on the machine's speed.
    constexpr int kSlices = 8;

    const std::shared_ptr<Template> scene = co_await Assets::LoadAsync<Template>(_path);
    Instancer instancer(scene->GetBlueprint(), Instancer::Purpose::Scene);
    for (int slice = 1; slice <= kSlices; ++slice) {
        const float share = static_cast<float>(slice) / kSlices;
        instancer.ReadUpTo(share);
        _progress = share * kReadyProgress;
        co_await NextFrame();
    }
    while (!allowActivation) co_await NextFrame();

    co_await EndOfFrame();
    Scene::Replace(_path, instancer);
    _progress = 1;
}

}  // namespace host
