#pragma once

#include <filesystem>
#include <memory>

struct sf_private_tag;

namespace host {

// Reads a mono or stereo sound file into the mixer's buffers.
class SoundDecoder {
public:
    // Raises an Error for a file that is not such a sound.
    explicit SoundDecoder(const std::filesystem::path& file);

    int64_t FrameCount() const { return _frameCount; }
    int SampleRate() const { return _sampleRate; }

    // Fills the buffer with up to this many frames; false if there were none left.
    bool Fill(unsigned buffer, int64_t frameCount);
    void Rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    int64_t _frameCount = 0;
    int _sampleRate = 0;
    int _channels = 0;
};

}  // namespace host
