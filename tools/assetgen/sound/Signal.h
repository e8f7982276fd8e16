#pragma once

#include <cstddef>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

// One channel of sound.
using Signal = std::vector<float>;

std::size_t SampleCount(double seconds);
float GainOf(float decibels);
float PeakOf(const Signal& signal);

// How loud the signal seems while it sounds, in decibels below full scale. Pauses do not count.
float LoudnessOf(const Signal& signal);

void Amplify(Signal& signal, float gain);

// Takes out what lies too low to hear. Some samples of the sound font sit off centre and would thump.
void RemoveRumble(Signal& signal);

// Adds `source` to `target` from the sample `start` on. The target grows to hold it.
void MixInto(Signal& target, const Signal& source, float gain = 1, std::size_t start = 0);

// The echo of a small hall without the direct sound. Each `side` (0 or 1) echoes differently, which gives width.
Signal ReverbOf(const Signal& dry, int side);

}  // namespace assetgen
