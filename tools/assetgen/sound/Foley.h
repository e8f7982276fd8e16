#pragma once

#include <initializer_list>
#include <random>
#include <span>

#include "assetgen/sound/Signal.h"

namespace assetgen {

// A value at a time, in seconds from the start of its layer.
struct EnvelopePoint {
    double time = 0;
    double value = 0;
};

// Eases from point to point and stays at its last value.
using Envelope = std::initializer_list<EnvelopePoint>;

// Builds a sound from layers of noise and sine waves. Each layer starts `at` a time in seconds; pitches are in hertz.
class Foley {
public:
    explicit Foley(unsigned seed = 1) : _random(seed) {}

    // Noise around a pitch, until `gain` ends. A `sharpness` of 1 is a rush and 10 is nearly a whistle.
    void Rush(double at, Envelope pitch, double sharpness, Envelope gain);

    // A held tone with the given strengths of its first harmonics, until `gain` ends.
    void Tone(double at, Envelope pitch, Envelope gain, std::initializer_list<double> harmonics = {1});

    // A struck sine wave that dies away in `seconds`, while its pitch moves by the factor `glide`.
    void Ping(double at, double pitch, double seconds, double gain, double glide = 1);

    void Knock(double at, double pitch, double gain);
    void Bell(double at, double pitch, double seconds, double gain);
    void Coin(double at, double gain);

    // Scattered over `seconds`, later ones weaker. Their pitches lie within an octave of `pitch`.
    void Bubbles(double at, double seconds, int count, double pitch, double gain);

    double Between(double low, double high);

    const Signal& Sound() const { return _sound; }

private:
    std::span<float> Layer(double at, double seconds);

    Signal _sound;
    std::mt19937 _random;
};

}  // namespace assetgen
