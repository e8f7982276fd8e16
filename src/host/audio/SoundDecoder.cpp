/*
 * Decodes a sound file with libsndfile into OpenAL buffers of float samples. Each Fill goes on
 * from where the last one stopped, until Rewind returns to the start.
 */
#include "host/audio/SoundDecoder.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <vector>

#include "host/core/Error.h"

namespace host {

SoundDecoder::SoundDecoder(const std::filesystem::path& file) : _file(nullptr, sf_close) {
    SF_INFO info{};
    _file.reset(sf_open(file.c_str(), SFM_READ, &info));
    if (!_file) throw Error("cannot read the sound {}: {}", file.string(), sf_strerror(nullptr));
    if (info.channels > 2 || info.frames <= 0) throw Error("{} is not a mono or stereo sound", file.string());
    _frameCount = info.frames;
    _sampleRate = info.samplerate;
    _channels = info.channels;
}

bool SoundDecoder::Fill(unsigned buffer, int64_t frameCount) {
    // Kept to save an allocation for each call. All decoders share it, so two threads must not
    // fill at once.
    static std::vector<float> samples;
    samples.resize(static_cast<size_t>(frameCount * _channels));
    const sf_count_t read = sf_readf_float(_file.get(), samples.data(), frameCount);
    if (read <= 0) return false;
    // The size is in bytes and counts what was really read, so a short last read brings no old
    // samples along: 1000 stereo frames are 8000 bytes.
    alBufferData(buffer, _channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(read * _channels * sizeof(float)), _sampleRate);
    return true;
}

void SoundDecoder::Rewind() {
    sf_seek(_file.get(), 0, SEEK_SET);
}

}  // namespace host
