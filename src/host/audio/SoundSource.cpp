/*
 * Plays one clip at a time. Play sets an end time by the clock and, if the mixer is open, also
 * makes a voice; IsPlaying looks only at the time. The mixer's update calls FeedVoice, which works
 * out loudness and direction and drops the voice when it has ended.
 */
#include "host/audio/SoundSource.h"

#include "host/audio/Mixer.h"
#include "host/audio/SoundListener.h"
#include "host/audio/Voice.h"
#include "host/scene/RunningList.h"
#include "host/scene/Scene.h"

namespace host {

// Defined here because deleting the voice needs its full type, which the header only declares.
SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::Describe(Fields& field) {
    field("clip", clip);
    field("loop", loop);
    field("playOnEnable", playOnEnable);
    field("volume", volume);
    field("mute", mute);
    field("spatialBlend", spatialBlend);
    field("minDistance", minDistance);
    field("maxDistance", maxDistance);
    field.Action("Play", this, &SoundSource::Play);
    field.Action("Stop", this, &SoundSource::Stop);
}

void SoundSource::Play() {
    // Comes before the check, so the old sound ends even if no new one can start.
    Stop();
    if (!clip || !IsRunning()) return;
    // A loop never reaches its end time, so only Stop ends it.
    _endTime = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->Length();
    if (Mixer::IsOpen()) _voice = std::make_unique<Voice>(clip, loop);
}

void SoundSource::Stop() {
    _endTime = 0;
    _voice.reset();
}

bool SoundSource::IsPlaying() const {
    return Time::RealNow() < _endTime;
}

void SoundSource::OnEnable() {
    RunningList<SoundSource>::Get().Add(*this);
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() {
    RunningList<SoundSource>::Get().Remove(*this);
    Stop();
}

void SoundSource::FeedVoice() {
    if (!_voice) return;
    float gain = mute ? 0 : Clamp01(volume);
    Vec3 direction;
    if (const SoundListener* listener = SoundListener::Current()) {
        const Transform& ear = listener->GetTransform();
        const Vec3 offset = ear.InverseTransformDirection(GetTransform().Position() - ear.Position());
        const float distance = std::min(glm::length(offset), maxDistance);
        // At distance 4 with a minimum of 1, a full blend leaves 0.25 of the gain and a blend of
        // 0.5 leaves 0.625.
        if (distance > minDistance) gain *= Lerp(1.0f, minDistance / distance, spatialBlend);
        // The blend becomes the direction's length, which the voice reads as how directed the
        // sound is.
        direction = Normalized(offset) * Clamp01(spatialBlend);
    }
    _voice->Place(gain, direction);
    if (!_voice->Feed()) _voice.reset();
}

}  // namespace host
