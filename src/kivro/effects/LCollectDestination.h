#pragma once

#include "kivro/core/MonoCached.h"
#include "kivro/effects/LCollectConfig.h"

namespace Kivro {

// The counter that the copies of one kind of collect effect fly into while it is enabled.
class LCollectDestination : public MonoCached {
public:
    void Describe(host::Fields& field) override;

    const std::shared_ptr<LCollectConfig>& config() const { return _config; }
    host::Vec3 position() const { return (_target ? *_target : GetTransform()).Position(); }

    // For the effect: a run starts, one copy arrives, a run is over.
    void ReturnBegin(int valueCount, int spawnCount);
    void Return();
    void ReturnEnd() { eventReturnEnd.Raise(); }

    // With the amount.
    host::Event<int> eventReturnBegin;
    // With the share of the copies, of all runs under way, that have arrived.
    host::Event<float> eventReturn;
    host::Event<> eventReturnEnd;

private:
    void OnEnable() override;
    void OnDisable() override;

    host::Ref<host::Transform> _target;
    std::shared_ptr<LCollectConfig> _config;

    int _returnExpect = 0;
    int _returnCount = 0;
};

}  // namespace Kivro
