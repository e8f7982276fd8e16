#pragma once

#include "host/audio/SoundClip.h"
#include "host/scene/Component.h"

namespace host {

class Voice;

// Plays a clip from its object's position. It stops when it is disabled.
class SoundSource : public Component {
public:
    SoundSource();
    ~SoundSource() override;

    void Describe(Fields& field) override;

    // From the start, with the clip and the looping that are set now.
    void Play();
    void Stop();
    // By the clock, so the answer is the same with no sound device.
    bool IsPlaying() const;

    std::shared_ptr<SoundClip> clip;
    bool loop = false;
    bool playOnEnable = false;

    float volume = 1;
    bool mute = false;
    // From 0, heard the same everywhere, to 1, heard from where the object is.
    float spatialBlend = 0;
    // A 3D sound is at full volume within the first distance, halves with each doubling of it, and gets no quieter
    // beyond the second.
    float minDistance = 1;
    float maxDistance = 500;

private:
    friend class Mixer;

    int ExecutionOrder() const override { return kHostOrder; }
    void OnEnable() override;
    void OnDisable() override;

    void FeedVoice();

    std::unique_ptr<Voice> _voice;
    double _endTime = 0;
};

}  // namespace host
