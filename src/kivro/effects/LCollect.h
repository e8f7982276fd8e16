#pragma once

#include "host/tween/Tween.h"
#include "kivro/effects/LCollectDestination.h"

namespace Kivro {

// One run of a collect effect. It spawns the copies as its children, and goes when the last of them has.
class LCollect : public MonoCached {
public:
    void Construct(std::shared_ptr<LCollectConfig> config, LCollectDestination& destination, int count,
                   host::Event<> onComplete);

private:
    void SpawnCopy(int index);
    void WatchForEmptiness();
    void Finish();

    std::shared_ptr<LCollectConfig> _config;
    host::Ref<LCollectDestination> _destination;
    host::Event<> _onComplete;
    host::Tween _tween;
};

}  // namespace Kivro
