#pragma once

#include <optional>
#include "host/core/ObjectPool.h"
#include "kivro/audio/AudioHandle.h"
#include "kivro/core/LValue.h"
#include "kivro/core/MonoSingleton.h"

namespace Kivro {

// Plays all sound of the game, on pooled players. A missing config, or one without a clip, plays nothing.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    // A 3D sound stays where `pos` is now. Without one it is heard from where the listener is.
    static AudioHandle Play(const std::shared_ptr<AudioConfig>& config, bool loop = false,
                            host::Ref<host::Transform> pos = {});

    // The exclusive sound: each one replaces the one before.
    static AudioHandle PlaySingle(const std::shared_ptr<AudioConfig>& config, bool loop = false);
    static AudioHandle StopSingleAudio();

    static void ReturnPool(AudioScript& player);

    static LValue<float>& volumeMusic();
    static LValue<float>& volumeSound();

private:
    void OnCreate() override;

    static inline AudioHandle _singleAudio;

    std::optional<host::ObjectPool<AudioScript>> _pool;
};

}  // namespace Kivro
