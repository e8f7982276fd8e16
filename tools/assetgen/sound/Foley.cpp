/*
 * Synthesizes sound by adding layers into one growing signal. Rush filters noise, while Tone and
 * Ping run sine waves; knocks, bells, coins and bubbles are made of pings. Each of the three asks
 * Layer for its stretch of the signal and adds to what is there, so layers may overlap and come in
 * any order of time. All randomness comes from one seeded generator, so equal calls give equal
 * sound, but an added random call changes those after it.
 */
#include "assetgen/sound/Foley.h"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kSampleSeconds = 1.0 / kSampleRate;
// How far a phase moves in one sample for each hertz of pitch.
constexpr double kRadiansPerHertz = 2 * std::numbers::pi * kSampleSeconds;
constexpr double kStrikeSeconds = 0.001;
// exp(-6.9) is about 0.001.
constexpr double kPingDecay = 6.9;  // To a thousandth.

double LengthOf(Envelope envelope) {
    return std::rbegin(envelope)->time;
}

// Needs at least one point, the first at time 0 and the rest in order of time. A single point
// holds its value throughout.
double ValueAt(Envelope envelope, std::size_t sample) {
    const double time = sample * kSampleSeconds;
    for (const EnvelopePoint* from = envelope.begin(); from + 1 != envelope.end(); ++from) {
        const EnvelopePoint& to = from[1];
        if (time >= to.time) continue;
        const double t = (time - from->time) / (to.time - from->time);
        // Smoothstep: level at both ends, so there are no kinks at the points. A quarter of the
        // way in time is 0.156 of the way in value.
        return std::lerp(from->value, to.value, t * t * (3 - 2 * t));
    }
    return std::rbegin(envelope)->value;
}

// A state-variable filter that passes the frequencies around a moving pitch.
struct BandFilter {
    double Pass(double input, double tuning, double sharpness) {
        // `low` moves first and `band` then uses its new value; updating both from old values
        // would make the filter unstable.
        low += tuning * band;
        band += tuning * (input - low - band / sharpness);
        // Dividing by the sharpness keeps the gain at the centre near 1, however narrow the band.
        return band / sharpness;
    }

    double low = 0;
    double band = 0;
};

}  // namespace

void Foley::Rush(double at, Envelope pitch, double sharpness, Envelope gain) {
    const std::span<float> layer = Layer(at, LengthOf(gain));
    BandFilter first;
    BandFilter second;  // One filter alone lets too much hiss through.
    for (std::size_t i = 0; i < layer.size(); ++i) {
        // The pitch must stay above 0, since the make-up gain below divides by the tuning.
        const double tuning = ValueAt(pitch, i) * kRadiansPerHertz;
        const double noise = second.Pass(first.Pass(Between(-1, 1), tuning, sharpness), tuning, sharpness);
        // A narrow or low band holds less of the noise; make up for that, so gains compare with those of tones.
        layer[i] += noise * 2 * std::sqrt(sharpness / tuning) * ValueAt(gain, i);
    }
}

void Foley::Tone(double at, Envelope pitch, Envelope gain, std::initializer_list<double> harmonics) {
    const std::span<float> layer = Layer(at, LengthOf(gain));
    double phase = 0;
    for (std::size_t i = 0; i < layer.size(); ++i) {
        double sample = 0;
        int harmonic = 0;
        // Harmonics are whole multiples of one phase, so they stay locked together as the pitch
        // moves.
        for (double strength : harmonics) sample += strength * std::sin(phase * ++harmonic);
        layer[i] += sample * ValueAt(gain, i);
        // Adding up steps keeps the wave unbroken while the pitch changes; pitch times time would
        // make it jump.
        phase += ValueAt(pitch, i) * kRadiansPerHertz;
    }
}

void Foley::Ping(double at, double pitch, double seconds, double gain, double glide) {
    const std::span<float> layer = Layer(at, seconds);
    double phase = 0;
    for (std::size_t i = 0; i < layer.size(); ++i) {
        const double age = static_cast<double>(i) / layer.size();
        // Softens the attack: 63% of full strength after a millisecond, 99% after five.
        const double strike = 1 - std::exp(-age * seconds / kStrikeSeconds);
        layer[i] += gain * strike * std::exp(-kPingDecay * age) * std::sin(phase);
        phase += pitch * std::lerp(1.0, glide, age) * kRadiansPerHertz;
    }
}

void Foley::Knock(double at, double pitch, double gain) {
    Ping(at, pitch, 0.09, gain);
    // Overtones off the whole multiples, dying sooner than the base, make it sound struck rather
    // than sung.
    Ping(at, pitch * 2.4, 0.045, gain * 0.4);
    Ping(at, pitch * 3.9, 0.02, gain * 0.2);
}

void Foley::Bell(double at, double pitch, double seconds, double gain) {
    Ping(at, pitch, seconds, gain);
    Ping(at, pitch * 2, seconds * 0.6, gain * 0.3);
    Ping(at, pitch * 4.07, seconds * 0.25, gain * 0.12);
}

void Foley::Coin(double at, double gain) {
    const double pitch = Between(2500, 3600);
    Ping(at, pitch, 0.25, gain);
    Ping(at, pitch * 1.59, 0.18, gain * 0.5);
    Ping(at, pitch * 2.33, 0.1, gain * 0.3);
}

void Foley::Bubbles(double at, double seconds, int count, double pitch, double gain) {
    for (int i = 0; i < count; ++i) {
        // Each bubble falls at random within its own slot, so they spread evenly: with 4 bubbles,
        // the second comes between 0.25 and 0.5.
        const double lateness = (i + Between(0, 1)) / count;
        // From 0.5 to 2. A big bubble is both lower and longer: size 2 halves the pitch and lasts
        // 0.14 seconds.
        const double size = std::exp2(Between(-1, 1));
        const double strength = Between(0.4, 1) * (1 - 0.8 * lateness);
        Ping(at + lateness * seconds, pitch / size, 0.07 * size, gain * strength, 2);
    }
}

double Foley::Between(double low, double high) {
    // Scales the raw draw by hand, as the results of the standard distributions differ between
    // libraries.
    return std::lerp(low, high, static_cast<double>(_random()) / std::mt19937::max());
}

std::span<float> Foley::Layer(double at, double seconds) {
    const std::size_t start = SampleCount(at);
    const std::size_t length = SampleCount(seconds);
    // Growing may move the samples, so a span from an earlier call must not be used after this
    // one.
    if (_sound.size() < start + length) _sound.resize(start + length);
    return std::span(_sound).subspan(start, length);
}

}  // namespace assetgen
