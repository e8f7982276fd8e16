/*
 * Owns the OpenAL device and context that the game's sounds play in. Both are shared by the whole
 * program, and having a context is what counts as open. While it is closed, updating and pausing
 * do nothing and Render returns silence. A loopback device plays nothing itself: its mix comes out
 * through Render.
 */
#include "host/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "host/audio/SoundSource.h"
#include "host/core/Log.h"
#include "host/scene/RunningList.h"

namespace host {
namespace {

ALCdevice* s_device = nullptr;
ALCcontext* s_context = nullptr;
bool s_isLoopback = false;
bool s_isPaused = false;

}  // namespace

void Mixer::Open(SoundOutput output) {
    if (output == SoundOutput::None) return;
    // Pairs of a name and a value, ended by 0. A loopback device has no hardware to take a format
    // from, so it must be told one.
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          kLoopbackRate,
                                          0};
    s_isLoopback = output == SoundOutput::Loopback;
    s_device = s_isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (s_device) s_context = alcCreateContext(s_device, s_isLoopback ? kLoopbackFormat : nullptr);
    // A device that failed to open ends up here too, as the context is then still null. Close
    // releases whatever part was made.
    if (!s_context || !alcMakeContextCurrent(s_context)) {
        Log::Info("There is no sound device, so the game runs silent.");
        return Close();
    }
    alDistanceModel(AL_NONE);  // Sources work out their own loudness, which lets them blend 2D and 3D.
}

void Mixer::Close() {
    if (s_context) {
        // The order matters: a context is released before it is destroyed, and a device can be
        // closed only when its contexts are gone. The handles are nulled, so closing twice does no
        // harm.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(s_context, nullptr));
    }
    if (s_device) alcCloseDevice(std::exchange(s_device, nullptr));
}

bool Mixer::IsOpen() {
    return s_context != nullptr;
}

void Mixer::Update() {
    if (!IsOpen()) return;
    RunningList<SoundSource>::Get().ForEach([](SoundSource& source) { source.FeedVoice(); });
}

void Mixer::SetPaused(bool paused) {
    // The exchange comes last, so the new state is stored only for an open device that is not a
    // loopback. Repeating the same state does nothing.
    if (!IsOpen() || s_isLoopback || std::exchange(s_isPaused, paused) == paused) return;
    paused ? alcDevicePauseSOFT(s_device) : alcDeviceResumeSOFT(s_device);
}

std::vector<float> Mixer::Render(int frameCount) {
    // Two samples for each frame, all 0 at first: 100 frames make 200 samples.
    std::vector<float> samples(2 * static_cast<size_t>(frameCount));
    if (IsOpen() && s_isLoopback) alcRenderSamplesSOFT(s_device, samples.data(), frameCount);
    return samples;
}

}  // namespace host
