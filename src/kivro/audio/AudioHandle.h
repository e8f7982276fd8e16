#pragma once

#include "kivro/audio/AudioScript.h"

namespace Kivro {

// One play of a sound. It reads as empty once that has stopped, or its player has been destroyed, so it never reaches a
// player that has been reused or is gone.
class AudioHandle {
public:
    AudioHandle() = default;
    explicit AudioHandle(AudioScript& player) : _player(player), _play(player._play) {}

    explicit operator bool() const { return bool(_play); }
    // Raises an Error if the handle is empty.
    AudioScript* operator->() const { return &*(_play ? _player : nullptr); }

    // Does nothing if the handle is empty.
    void Stop() const {
        if (_play) _player->Stop();
    }

private:
    host::Ref<AudioScript> _player;
    host::Ref<host::CancelSource> _play;
};

}  // namespace Kivro
