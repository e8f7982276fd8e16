#pragma once

#include <filesystem>
#include <vector>

#include "assetgen/sound/Signal.h"

namespace assetgen {

// A mono or stereo sound on its way to a file.
class Recording {
public:
    explicit Recording(std::vector<Signal> channels);

    // Lays whatever rings on after `seconds` over the start, as it would sound the second time round.
    void CloseLoop(double seconds);

    // Drops the inaudible end and fades out what is left.
    void TrimTail();

    void SetLoudness(float decibels);

    // Writes Ogg Vorbis. Throws if the sound would clip.
    void Save(const std::filesystem::path& file) const;

private:
    float Peak() const;
    Signal Interleave() const;

    std::vector<Signal> _channels;
};

}  // namespace assetgen
