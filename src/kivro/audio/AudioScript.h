#pragma once

#include "host/audio/SoundSource.h"
#include "host/tween/Tween.h"
#include "kivro/audio/AudioConfig.h"
#include "kivro/core/MonoCached.h"

namespace Kivro {

// One pooled sound player. Its callers hold it by an AudioHandle.
class AudioScript : public MonoCached {
public:
    // A sound that does not loop stops by itself.
    void Play(std::shared_ptr<AudioConfig> config, bool loop);
    // Gives the player back to the pool, unless it is there already.
    void Stop();

    host::SoundSource& audioSource();

private:
    friend class AudioHandle;

    void OnFirstFrame() override;
    // A destroyed player's plays end with it.
    void OnDestroy() override;

    void UpdateVolume();

    std::shared_ptr<AudioConfig> _config;
    host::Ref<host::SoundSource> _audioSource;
    host::Tween _tween;
    // Ends with each play, and takes that play's handles with it.
    host::CancelSource _play;
};

}  // namespace Kivro
