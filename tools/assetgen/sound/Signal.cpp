/*
 * Measures, filters and mixes single channels of samples. The filters are recursive, so they must
 * run through the samples in order, and they start from silence on each call. LoudnessOf()
 * averages the power blocks of HeardPowerByBlock(), and ReverbOf() sums several EchoesOf() the dry
 * signal before it blurs them with Diffuse().
 */
#include "assetgen/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// The ear hears little of the deep bass and much of the treble; these one-pole steps split at 60 Hz and 1.5 kHz.
constexpr float kBassStep = 0.0085f;
constexpr float kTrebleStep = 0.19f;
constexpr float kTrebleBoost = 0.6f;
constexpr double kLoudnessBlockSeconds = 0.1;
constexpr double kPausePower = 0.06;  // Of the loudest block's.

constexpr float kRumbleStep = 0.0043f;  // Splits at 30 Hz.

constexpr double kReverbSeconds = 2;
// In samples, about 28 to 44 ms. Unequal delays keep the repeats from falling together.
constexpr std::size_t kEchoDelays[] = {1229, 1361, 1499, 1627, 1783, 1931};
constexpr std::size_t kDiffuserDelays[] = {587, 379, 211};
constexpr std::size_t kSideDelay = 28;
constexpr float kEchoFeedback = 0.82f;
constexpr float kEchoBrightness = 0.55f;
constexpr float kEchoGain = 0.27f;
constexpr float kDiffusion = 0.6f;

// Keeps fading echoes away from denormal numbers, which are very slow to compute with.
constexpr float kNoiseFloor = 1e-12f;

std::vector<double> HeardPowerByBlock(const Signal& signal) {
    const std::size_t blockLength = SampleCount(kLoudnessBlockSeconds);
    // The extra block takes the remainder, so the list is never empty: 9000 samples in blocks of
    // 4410 need 3.
    std::vector<double> powers(signal.size() / blockLength + 1);
    float bass = 0;
    float body = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float sample = signal[i] + kNoiseFloor;
        bass += kBassStep * (sample - bass);
        body += kTrebleStep * (sample - body);
        const double heard = sample - bass + kTrebleBoost * (sample - body);
        powers[i / blockLength] += heard * heard / blockLength;
    }
    return powers;
}

Signal EchoesOf(const Signal& dry, std::size_t delay) {
    Signal echoes(dry.size() + SampleCount(kReverbSeconds));
    float dulled = 0;
    for (std::size_t i = 0; i + delay < echoes.size(); ++i) {
        dulled += kEchoBrightness * (echoes[i] - dulled);
        // echoes[i] is already final here, as it was written `delay` samples ago. Each round trip
        // is damped by 0.82 and dulled, so the echo dies away. The first `delay` samples stay
        // silent.
        echoes[i + delay] = (i < dry.size() ? dry[i] : 0) + kEchoFeedback * dulled + kNoiseFloor;
    }
    return echoes;
}

void Diffuse(Signal& signal, std::size_t delay) {
    Signal line(delay);
    std::size_t position = 0;
    for (float& sample : signal) {
        const float delayed = line[position];
        line[position] = sample + kDiffusion * delayed;
        // With the same factor fed back and forward, this is an all-pass filter: it smears the
        // echoes in time but leaves the balance of frequencies alone. `line` is a ring that holds
        // the last `delay` values.
        sample = delayed - kDiffusion * line[position];
        if (++position == delay) position = 0;
    }
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return std::lround(seconds * kSampleRate);
}

float GainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float PeakOf(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float LoudnessOf(const Signal& signal) {
    std::vector<double> powers = HeardPowerByBlock(signal);
    const double pause = std::ranges::max(powers) * kPausePower;
    // Powers of 1, 0.5 and 0.01 lose the last, which is below 0.06, and average 0.75, or about
    // -1.25 dB. The loudest block stays, so the divisor is not 0.
    std::erase_if(powers, [pause](double power) { return power < pause; });
    double sum = 0;
    for (double power : powers) sum += power;
    return 10 * std::log10(sum / powers.size());
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void RemoveRumble(Signal& signal) {
    float rumble = 0;
    for (float& sample : signal) {
        // Follows the slow drift of the signal, so subtracting it also removes a constant offset.
        rumble += kRumbleStep * (sample + kNoiseFloor - rumble);
        sample -= rumble;
    }
}

void MixInto(Signal& target, const Signal& source, float gain, std::size_t start) {
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += gain * source[i];
}

Signal ReverbOf(const Signal& dry, int side) {
    Signal wet;
    // The echoes run side by side, each on the dry signal, while the diffusers below run one after
    // another on the sum. `side` lengthens each delay by 28 samples, about 0.6 ms.
    for (std::size_t delay : kEchoDelays) MixInto(wet, EchoesOf(dry, delay + side * kSideDelay), kEchoGain);
    for (std::size_t delay : kDiffuserDelays) Diffuse(wet, delay + side * kSideDelay);
    return wet;
}

}  // namespace assetgen
