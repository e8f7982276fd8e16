/*
 * Drives one run of the effect. Construct queues the spawning of the copies over time, then a
 * repeating tween watches until no child is left and Finish ends the run. _tween holds whichever
 * of the two phases is current.
 */
#include "kivro/effects/LCollect.h"

#include "kivro/effects/LCollectItem.h"
#include "kivro/extensions/ExtensionsList.h"

namespace Kivro {

void LCollect::Construct(std::shared_ptr<LCollectConfig> config, LCollectDestination& destination, int count,
                         host::Event<> onComplete) {
    _config = std::move(config);
    _destination = destination;
    _onComplete = std::move(onComplete);

    const int copies = _config->GetSpawnCount(count);
    // The gaps lie between copies, so 5 copies over 0.5 come 0.125 apart and the last appears at
    // 0.5. A single copy needs no gap, and the test keeps the divisor above zero.
    const float interval = copies > 1 ? _config->spawnDuration() / static_cast<float>(copies - 1) : 0;
    const host::Sequence spawning(*this);
    for (int i = 0; i < copies; ++i) spawning.AppendCallback([this, i] { SpawnCopy(i); }).AppendInterval(interval);
    _tween.Kill();
    _tween = spawning.OnComplete(*this, [this] { WatchForEmptiness(); });
    destination.ReturnBegin(count, copies);
}

void LCollect::SpawnCopy(int index) {
    host::SceneObject& copy = _config->spawnPrefab().Instantiate(GetTransform());
    copy.GetTransform().SetLocalPosition(ExtensionsList::GetLoop(_config->spawnPositions(), index));
    copy.GetComponent<LCollectItem>()->Construct(*_config, _destination);
}

// A tween rather than OnFrame, so that the run also ends while its part of the interface is hidden.
void LCollect::WatchForEmptiness() {
    _tween = host::Sequence(*this).AppendInterval(1).SetLoops(-1).OnUpdate(*this, [this] {
        if (GetTransform().ChildCount() == 0) Finish();
    });
}

void LCollect::Finish() {
    _tween.Kill();
    GetObject().Destroy();
    // The destination may be gone by now, but the completion is raised either way.
    if (_destination) _destination->ReturnEnd();
    _onComplete.Raise();
}

}  // namespace Kivro
