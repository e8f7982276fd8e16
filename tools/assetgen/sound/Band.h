#pragma once

#include <fluidsynth.h>

#include <memory>

#include "assetgen/sound/Recording.h"
#include "assetgen/sound/Score.h"

namespace assetgen {

// Plays scores on the sound font. Each voice is recorded alone and brought to its level by measure, so the balance
// written in a score holds however loud an instrument's samples happen to be.
class Band {
public:
    Band();

    // The piece on one channel or two, with all that rings on after its last bar.
    Recording Perform(const Score& score, int channelCount);

private:
    Signal Play(const Voice& voice);
    void RecordUntil(Signal& take, double seconds);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth;
};

}  // namespace assetgen
