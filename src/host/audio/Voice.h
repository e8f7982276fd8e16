#pragma once

#include <array>
#include <optional>

#include "host/audio/SoundClip.h"
#include "host/audio/SoundDecoder.h"
#include "host/core/Math.h"

namespace host {

// One playing of one clip in the mixer, which must be open. It falls silent when it is destroyed.
class Voice {
public:
    Voice(std::shared_ptr<SoundClip> clip, bool loops);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // `direction` is in the listener's space; the shorter it is, the more the sound comes from everywhere.
    void Place(float gain, Vec3 direction) const;
    // Starts the sound, and keeps a stream supplied. False once it has played to its end.
    bool Feed();

private:
    // Together well over the longest frame, so a hitch does not cut the music.
    static constexpr int kStreamBuffers = 8;
    static constexpr int kFramesPerBuffer = 8192;

    void Queue(unsigned buffer);

    std::shared_ptr<SoundClip> _clip;
    bool _loops;
    bool _hasStarted = false;
    unsigned _source = 0;

    std::optional<SoundDecoder> _stream;
    std::array<unsigned, kStreamBuffers> _buffers{};
};

}  // namespace host
