#pragma once

#include "host/audio/SoundSource.h"
#include "host/scene/Scene.h"

namespace OrvaneCommon {

// A named sound of the sound registry: the source beside it, known by its object's name.
class Sound : public host::Component {
public:
    void Describe(host::Fields& field) override;  // isMusic

    // Music first brings every piece of music in line with the music switch; other sounds play only with sound on.
    void Play();
    void Stop();
    void SetVolumn(float volume);
    void ResetVolumn();

    bool isMusic = false;
    host::Ref<host::SoundSource> audioSound;
    // The source's volume when this was created.
    float startVolumn = 1;

protected:
    void OnCreate() override;
};

}  // namespace OrvaneCommon
