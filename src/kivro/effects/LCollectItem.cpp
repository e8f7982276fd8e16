#include "kivro/effects/LCollectItem.h"

namespace Kivro {

void LCollectItem::Construct(const LCollectConfig& config, host::Ref<LCollectDestination> destination) {
    if (!destination) return GetObject().Destroy();
    _destination = destination;
    _sequence = host::Sequence(*this);
    for (const auto& step : config.steps()) step->Apply(*this);
    // Restarting puts the copy at its start before it is first drawn.
    _sequence.OnComplete(*this, [this] { Arrive(); }).Restart();
}

void LCollectItem::Arrive() {
    GetObject().Destroy();
    if (_destination) _destination->Return();
}

}  // namespace Kivro
