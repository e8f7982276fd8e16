/*
 * Renders a score with FluidSynth, one voice at a time, and mixes the takes. Perform has Play
 * record a voice alone in mono, brings the take to its written level, pans it into the channels
 * and adds it to a shared echo signal. Reverb and wind follow once all voices are in. One
 * synthesizer serves all voices, and its clock only runs forward, so Play must feed it events in
 * order of time and silence it at the end.
 */
#include "assetgen/sound/Band.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "assetgen/sound/Effects.h"

namespace assetgen {
namespace {

constexpr int kMelodyChannel = 0;
constexpr int kDrumChannel = 9;
constexpr double kRingSeconds = 3;
constexpr float kSilentPeak = 1e-4f;
constexpr float kBassReverbShare = 0.2f;  // Echoing bass only makes mud.
constexpr int kHighestBassKey = 47;

// A key going down, or coming up if its velocity is 0.
struct KeyEvent {
    double time = 0;
    int key = 0;
    int velocity = 0;
};

// Drums get no key-up and ring out by themselves. The sort is stable, so where a key is released
// and struck again at the same moment, the release stays first if the notes are listed in order;
// the other way round it would cut off the new note.
std::vector<KeyEvent> EventsOf(const Voice& voice) {
    std::vector<KeyEvent> events;
    for (const Note& note : voice.notes) {
        events.push_back({note.start, note.key, note.velocity});
        if (!voice.instrument.drumKey) events.push_back({note.end, note.key, 0});
    }
    std::ranges::stable_sort(events, {}, &KeyEvent::time);
    return events;
}

float ReverbShareOf(const Voice& voice) {
    // A drum is judged by its own key, other voices by their lowest. The limit is inclusive: 47 is
    // "b2", (2 + 1) * 12 + 11.
    const bool isBass = voice.instrument.drumKey.value_or(voice.lowestKey) <= kHighestBassKey;
    return isBass ? kBassReverbShare : 1;
}

void MixPanned(std::vector<Signal>& channels, const Signal& take, float pan) {
    // The squares of the two gains add up to 1, so power stays even across the pan: 0 gives each
    // side 0.71, and -1 gives the front channel everything. With a single channel, front and back
    // are the same signal and both shares land in it.
    MixInto(channels.front(), take, std::sqrt((1 - pan) / 2));
    MixInto(channels.back(), take, std::sqrt((1 + pan) / 2));
}

}  // namespace

Band::Band() : _settings(nullptr, delete_fluid_settings), _synth(nullptr, delete_fluid_synth) {
    // FluidSynth's set-up and its sound font loaders share state between threads.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);
    _settings.reset(new_fluid_settings());
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRate);
    // Perform adds its own reverb, and takes must stay dry to be measured.
    fluid_settings_setint(_settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
    _synth.reset(new_fluid_synth(_settings.get()));
    if (!_synth || fluid_synth_sfload(_synth.get(), ASSETGEN_SOUND_FONT, 1) == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("cannot load the sound font {}", ASSETGEN_SOUND_FONT));
    }
}

Recording Band::Perform(const Score& score, int channelCount) {
    std::vector<Signal> channels(channelCount);
    Signal echoing;
    for (const Voice& voice : score.voices) {
        Signal take = Play(voice);
        // Must come before the levelling, as silence has no loudness to scale from.
        if (PeakOf(take) < kSilentPeak)
            throw std::runtime_error(fmt::format("the voice '{}' makes no sound", voice.name));
        // A voice written at -20 whose take measures -26 is raised by 6.
        Amplify(take, GainOf(voice.level - LoudnessOf(take)));
        MixPanned(channels, take, voice.pan);
        MixInto(echoing, take, ReverbShareOf(voice));
    }
    for (int side = 0; side < channelCount; ++side) {
        MixInto(channels[side], ReverbOf(echoing, side), score.reverb);
        if (!score.windLevel) continue;
        const Signal wind = Gusts(score.seconds, side);
        MixInto(channels[side], wind, GainOf(*score.windLevel - LoudnessOf(wind)));
    }
    return Recording(std::move(channels));
}

Signal Band::Play(const Voice& voice) {
    const int channel = voice.instrument.drumKey ? kDrumChannel : kMelodyChannel;
    fluid_synth_program_change(_synth.get(), channel, voice.instrument.program);
    fluid_synth_set_gen(_synth.get(), channel, GEN_FINETUNE, voice.instrument.cents);
    Signal take;
    for (const KeyEvent& event : EventsOf(voice)) {
        // Sound up to the event is recorded before the key changes, so the change falls on the
        // right sample. Events at the same moment add no samples in between.
        RecordUntil(take, event.time);
        fluid_synth_noteon(_synth.get(), channel, event.key, event.velocity);
    }
    // Needs at least one note in the voice.
    RecordUntil(take, voice.notes.back().end + kRingSeconds);
    // Keeps this voice's tail out of the next take.
    fluid_synth_all_sounds_off(_synth.get(), channel);
    RemoveRumble(take);
    return take;
}

void Band::RecordUntil(Signal& take, double seconds) {
    // Times count from the start of the take, so rounding does not add up from event to event.
    const std::size_t start = take.size();
    if (SampleCount(seconds) <= start) return;
    take.resize(SampleCount(seconds));
    float* leftAndRight[] = {&take[start], &take[start]};  // The synthesizer adds both sides into the one signal.
    fluid_synth_process(_synth.get(), take.size() - start, 0, nullptr, 2, leftAndRight);
}

}  // namespace assetgen
