/*
 * Adds a callback that plays a sound at the moment its timing picks. The callback keeps its own
 * share of the audio config, so it does not need the step to stay alive.
 */
#pragma once

#include "kivro/audio/AudioManager.h"
#include "kivro/effects/LCollectItem.h"
#include "kivro/effects/StepTiming.h"

namespace Kivro {

// A collect step that plays a sound.
class LCollectStepAudio : public LCollectStep {
public:
    void Describe(host::Fields& field) override {
        _timing.Describe(field);
        field("audio", _audio);
    }

    void Apply(LCollectItem& item) const override {
        _timing.Add(item.sequence(), [audio = _audio] { AudioManager::Play(audio); });
    }

private:
    CallbackTiming _timing;
    std::shared_ptr<AudioConfig> _audio;
};

}  // namespace Kivro
