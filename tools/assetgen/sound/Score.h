#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assetgen/sound/Instrument.h"

namespace assetgen {

// One key held down, timed in seconds.
struct Note {
    double start = 0;
    double end = 0;
    int key = 0;
    int velocity = 0;
};

// One player of the band and all that they play.
struct Voice {
    std::string name;
    Instrument instrument;
    float level = 0;     // Decibels, relative to the other voices.
    float pan = 0;       // From -1 (left) to 1 (right).
    int lowestKey = 60;  // Chords and their roots lie in the octave from here up.
    std::vector<Note> notes;
};

// A piece of music with its repeats and accompaniment written out.
struct Score {
    std::vector<Voice> voices;
    double seconds = 0;
    float reverb = 0.25f;
    std::optional<float> windLevel;
};

}  // namespace assetgen
