/*
 * Knows a sound file's length and, once asked, holds it decoded in one buffer. The constructor
 * opens the file just to measure it.
 */
#include "host/audio/SoundClip.h"

#include <AL/al.h>

#include "host/audio/Mixer.h"
#include "host/audio/SoundDecoder.h"
#include "host/content/Assets.h"

namespace host {

std::shared_ptr<SoundClip> SoundClip::Open(const std::string& path) {
    return std::make_shared<SoundClip>(Assets::Locate(path).value());
}

SoundClip::SoundClip(std::filesystem::path file) : _file(std::move(file)) {
    const SoundDecoder decoder(_file);
    // 88200 frames at 44100 a second last 2 seconds.
    _length = static_cast<float>(decoder.FrameCount()) / static_cast<float>(decoder.SampleRate());
}

SoundClip::~SoundClip() {
    // A buffer can be deleted only while there is a context.
    if (_buffer != 0 && Mixer::IsOpen()) alDeleteBuffers(1, &_buffer);
}

bool SoundClip::Streams() const {
    constexpr float kLongestDecodedAtOnce = 6;  // Seconds. More would stall a frame.
    return _length > kLongestDecodedAtOnce;
}

unsigned SoundClip::Buffer() {
    if (_buffer == 0) {
        SoundDecoder decoder(_file);
        // Needs an open mixer. Later calls share this buffer.
        alGenBuffers(1, &_buffer);
        decoder.Fill(_buffer, decoder.FrameCount());
    }
    return _buffer;
}

}  // namespace host
