#pragma once

#include <string_view>
#include <vector>

namespace assetgen {

// The MIDI key of a note such as "c4" (middle C), "f#5" or "bb3". Throws on anything else.
int KeyOf(std::string_view note);

// A harmony such as "C", "F#m" or "Bbmaj7", from which the accompaniment takes its notes.
class Chord {
public:
    // Throws if `symbol` is no chord.
    explicit Chord(std::string_view symbol);

    // All its tones, rising, within the octave from `lowestKey` up. Neighbouring chords thus move by small steps.
    std::vector<int> Voicing(int lowestKey) const;

    // The tone `degree` (1, 3, 5, 8, 10 or 12) above its first root from `lowestKey` up.
    int Tone(int degree, int lowestKey) const;

private:
    int _root = 0;
    std::vector<int> _intervals;
};

}  // namespace assetgen
