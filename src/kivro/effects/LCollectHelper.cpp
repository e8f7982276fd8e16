/*
 * Starts a run by looking up the destination for the config and building the run's object under
 * that destination's parent, at the spawn position.
 */
#include "kivro/effects/LCollectHelper.h"

#include "host/ui/RectTransform.h"
#include "kivro/effects/CoroutineRunner.h"
#include "kivro/effects/LCollect.h"
#include "kivro/effects/LCollectDestinationHelper.h"

namespace Kivro {

void LCollectHelper::Spawn(const std::shared_ptr<LCollectConfig>& config, int count, host::Vec3 spawnPosition,
                           host::Ref<const host::Object> owner, std::function<void()> onComplete) {
    host::Event<> completion;
    if (onComplete) completion.Add(owner ? *owner : CoroutineRunner::Instance(), std::move(onComplete));
    const host::Ref<LCollectDestination> destination = config ? LCollectDestinationHelper::Get(*config) : nullptr;
    // A null config ends up here too. The callback was added beforehand, so it still runs and the
    // caller is not left waiting.
    if (!destination) return completion.Raise();

    auto& object = host::SceneObject::Create<host::RectTransform>(config->Name(), destination->GetTransform().Parent());
    object.GetTransform().SetPosition(spawnPosition);
    object.AddComponent<LCollect>().Construct(config, *destination, count, std::move(completion));
}

}  // namespace Kivro
