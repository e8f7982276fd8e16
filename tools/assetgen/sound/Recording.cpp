/*
 * Finishes a rendered sound and writes it to disk. CloseLoop() or TrimTail() comes first and gives
 * the channels one common length, which Interleave() relies on. SetLoudness() follows, since
 * folding or cutting changes what it measures, and Save() comes last because its peak check must
 * see the final gain. There must be at least one channel.
 */
#include "assetgen/sound/Recording.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr float kHighestPeak = 0.9f;  // Vorbis overshoots a little.
constexpr float kInaudibleDecibels = -52;
constexpr double kFadeSeconds = 0.02;
constexpr double kStereoQuality = 0.6;
constexpr double kMonoQuality = 0.9;       // A short, bare loop would tick where coarser coding misses its ends.
constexpr sf_count_t kBlockFrames = 4096;  // The encoder keeps a whole block on the stack.

}  // namespace

Recording::Recording(std::vector<Signal> channels) : _channels(std::move(channels)) {}

void Recording::CloseLoop(double seconds) {
    const std::size_t length = SampleCount(seconds);
    for (Signal& channel : _channels) {
        // The modulo folds a long tail as often as needed: with a length of 4, samples 4 and 8
        // both land on 0. Reads stay at or past `length` and writes before it, so nothing is
        // folded twice. The resize also pads a channel that is too short.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

void Recording::TrimTail() {
    // Measured against the recording's own peak, at about 0.0025 of it, so the cut does not depend
    // on the gain.
    const float inaudible = Peak() * GainOf(kInaudibleDecibels);
    std::size_t audibleLength = 0;
    for (const Signal& channel : _channels) {
        // Starting from the length found so far lets a later channel extend the sound but not
        // shorten it. Total silence leaves a length of 0, and just the fade remains.
        for (std::size_t i = audibleLength; i < channel.size(); ++i) {
            if (std::abs(channel[i]) > inaudible) audibleLength = i + 1;
        }
    }
    const std::size_t fadeLength = SampleCount(kFadeSeconds);
    for (Signal& channel : _channels) {
        channel.resize(audibleLength + fadeLength);
        for (std::size_t i = 0; i < fadeLength; ++i) channel[audibleLength + i] *= 1 - (i + 1.0f) / fadeLength;
    }
}

void Recording::SetLoudness(float decibels) {
    float loudness = 0;
    for (const Signal& channel : _channels) loudness += LoudnessOf(channel) / _channels.size();
    // One gain for all channels keeps their balance: at -20 and -26 the mean is -23, so a target
    // of -17 raises both by 6 dB.
    for (Signal& channel : _channels) Amplify(channel, GainOf(decibels - loudness));
}

void Recording::Save(const std::filesystem::path& file) const {
    if (const float peak = Peak(); peak > kHighestPeak) {
        throw std::runtime_error(fmt::format("{} would clip: its peak is {:.2f} and may be {} at most; make it quieter",
                                             file.filename().string(), peak, kHighestPeak));
    }
    std::filesystem::create_directories(file.parent_path());
    SF_INFO format{.samplerate = kSampleRate,
                   .channels = static_cast<int>(_channels.size()),
                   .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> ogg(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    const auto failure = [&] {
        // Given a null handle, sf_strerror() tells why the last open failed, so this serves both
        // failures below.
        return std::runtime_error(fmt::format("cannot write {}: {}", file.string(), sf_strerror(ogg.get())));
    };
    if (!ogg) throw failure();
    double quality = _channels.size() == 1 ? kMonoQuality : kStereoQuality;
    // Has to come before the first write, when encoding starts.
    sf_command(ogg.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    const Signal samples = Interleave();
    const sf_count_t frameCount = _channels.front().size();
    for (sf_count_t frame = 0; frame < frameCount; frame += kBlockFrames) {
        const sf_count_t count = std::min(kBlockFrames, frameCount - frame);
        if (sf_writef_float(ogg.get(), &samples[frame * format.channels], count) != count) throw failure();
    }
}

float Recording::Peak() const {
    float peak = 0;
    for (const Signal& channel : _channels) peak = std::max(peak, PeakOf(channel));
    return peak;
}

Signal Recording::Interleave() const {
    Signal samples;
    samples.reserve(_channels.size() * _channels.front().size());
    for (std::size_t i = 0; i < _channels.front().size(); ++i) {
        for (const Signal& channel : _channels) samples.push_back(channel[i]);
    }
    return samples;
}

}  // namespace assetgen
