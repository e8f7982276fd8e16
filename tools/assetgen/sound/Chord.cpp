/*
 * Turns the text of notes and chords into MIDI keys. TakePitch strips the pitch off the front and
 * leaves the rest to its caller: an octave digit for KeyOf, a quality for Chord. Chord keeps its
 * root and intervals free of any octave, and FirstKeyFrom places them on the keyboard when Voicing
 * or Tone asks.
 */
#include "assetgen/sound/Chord.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr int kOctave = 12;
// The index of a letter is its semitone: "f" stands at 5.
constexpr std::string_view kLettersBySemitone = "c d ef g a b";

const std::map<std::string_view, std::vector<int>> kIntervalsByQuality = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"6", {0, 4, 7, 9}}, {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}};

// Takes a letter and its sharp or flat off the front of `text` and answers how many semitones it lies above C.
int TakePitch(std::string_view& text) {
    const std::size_t letter = kLettersBySemitone.find(std::tolower(text.front()));
    if (letter == std::string_view::npos) throw std::runtime_error(fmt::format("'{}' is no note or chord", text));
    text.remove_prefix(1);
    // Gives 1, -1 or 0. In "bb3" the first b is the letter, 11, and the second lowers it to 10.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

int FirstKeyFrom(int lowestKey, int pitch) {
    // The added octave keeps the sum from going negative, even for "cb" at -1. From key 40, pitch
    // 0 gives 40 + (0 + 12 - 4) % 12 = 48.
    return lowestKey + (pitch + kOctave - lowestKey % kOctave) % kOctave;
}

}  // namespace

int KeyOf(std::string_view note) {
    std::string_view octave = note;
    const int pitch = TakePitch(octave);
    if (octave.size() != 1 || !std::isdigit(octave[0])) throw std::runtime_error(fmt::format("'{}' is no note", note));
    // "c4" gives (4 + 1) * 12 + 0 = 60.
    return (octave[0] - '0' + 1) * kOctave + pitch;
}

Chord::Chord(std::string_view symbol) {
    std::string_view quality = symbol;
    _root = TakePitch(quality);
    if (!kIntervalsByQuality.contains(quality)) throw std::runtime_error(fmt::format("'{}' is no chord", symbol));
    _intervals = kIntervalsByQuality.at(quality);
}

std::vector<int> Chord::Voicing(int lowestKey) const {
    std::vector<int> keys;
    // Each tone is placed by itself, so the root need not be lowest: "C" from 40 gives 48, 40 and
    // 43, hence the sort.
    for (int interval : _intervals) keys.push_back(FirstKeyFrom(lowestKey, _root + interval));
    std::ranges::sort(keys);
    return keys;
}

int Chord::Tone(int degree, int lowestKey) const {
    switch (degree) {
        case 1:
        case 3:
        // Degrees 1, 3 and 5 halve to the indices 0, 1 and 2.
        case 5: return FirstKeyFrom(lowestKey, _root) + _intervals[degree / 2];
        case 8:
        case 10:
        case 12: return Tone(degree - 7, lowestKey) + kOctave;
        default: throw std::runtime_error(fmt::format("a chord has no tone {}", degree));
    }
}

}  // namespace assetgen
