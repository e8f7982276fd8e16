#include "host/audio/Voice.h"

#include <AL/al.h>

namespace host {
namespace {

ALint Ask(ALuint source, ALenum property) {
    ALint answer = 0;
    alGetSourcei(source, property, &answer);
    return answer;
}

}  // namespace

Voice::Voice(std::shared_ptr<SoundClip> clip, bool loops) : _clip(std::move(clip)), _loops(loops) {
    if (_clip->Streams()) _stream.emplace(_clip->_file);
    const unsigned wholeClip = _stream ? 0 : _clip->Buffer();

    alGenSources(1, &_source);
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (_stream) {
        alGenBuffers(kStreamBuffers, _buffers.data());
        for (unsigned buffer : _buffers) Queue(buffer);
    } else {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(wholeClip));
        alSourcei(_source, AL_LOOPING, loops);
    }
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    if (_stream) alDeleteBuffers(kStreamBuffers, _buffers.data());
}

void Voice::Place(float gain, Vec3 direction) const {
    // The mixer only takes a full direction, so the rest of the length points straight ahead. Its z points backwards.
    const Vec3 heard = direction + kForward * (1 - glm::length(direction));
    alSourcef(_source, AL_GAIN, gain);
    alSource3f(_source, AL_POSITION, heard.x, heard.y, -heard.z);
}

bool Voice::Feed() {
    // Asked before the refill: a stream that stops in between must not replay what it has played.
    const bool isPlaying = Ask(_source, AL_SOURCE_STATE) == AL_PLAYING;
    for (int spent = _stream && _hasStarted ? Ask(_source, AL_BUFFERS_PROCESSED) : 0; spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Queue(buffer);
    }
    if (isPlaying) return true;

    const bool ranDry = _stream && Ask(_source, AL_BUFFERS_QUEUED) > 0;
    if (std::exchange(_hasStarted, true) && !ranDry) return false;
    alSourcePlay(_source);
    return true;
}

void Voice::Queue(unsigned buffer) {
    bool isFilled = _stream->Fill(buffer, kFramesPerBuffer);
    if (!isFilled && _loops) {
        _stream->Rewind();
        isFilled = _stream->Fill(buffer, kFramesPerBuffer);
    }
    if (isFilled) alSourceQueueBuffers(_source, 1, &buffer);
}

}  // namespace host
