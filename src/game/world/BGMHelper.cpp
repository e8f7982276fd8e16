/*
 * Keeps the music to one looping track, held in one of two handles: the scene's or the weather's.
 * Both ways of playing lead to SwitchTo, which stops both handles before it starts a track, while
 * each public stop touches its own handle alone.
 */
#include "game/world/BGMHelper.h"

#include "game/data/FactorySFX.h"
#include "host/core/Random.h"
#include "kivro/audio/AudioManager.h"

namespace Game {

using namespace Kivro;

namespace {

constexpr int kEverydayTuneCount = 4;
constexpr int kWindTune = 6;

// A handle forgets its track once that has stopped, so it never stops a player that the pool has reused.
AudioHandle s_asBGM;
AudioHandle s_weatherBGM;

bool IsPlaying(const AudioHandle& track, const std::shared_ptr<AudioConfig>& config) {
    return track && config && track->audioSource().clip == config->clip();
}

void SwitchTo(AudioHandle& track, const std::shared_ptr<AudioConfig>& config) {
    // Asking again for the track this handle already plays leaves it running instead of cutting it
    // back to its start.
    if (IsPlaying(track, config)) return;
    s_asBGM.Stop();
    s_weatherBGM.Stop();
    track = AudioManager::Play(config, /*loop=*/true);
}

}  // namespace

void BGMHelper::Play(const std::shared_ptr<AudioConfig>& config) {
    SwitchTo(s_asBGM, config);
}

void BGMHelper::Stop() {
    s_asBGM.Stop();
}

void BGMHelper::PlayWeatherBGM(const std::shared_ptr<AudioConfig>& config) {
    SwitchTo(s_weatherBGM, config);
}

void BGMHelper::StopWeatherBGM() {
    s_weatherBGM.Stop();
}

void BGMHelper::PlayEverydayTune() {
    Play(FactorySFX::bgms().at(host::Random().Integer(0, kEverydayTuneCount)));
}

void BGMHelper::PlayWindTune() {
    Play(FactorySFX::bgms().at(kWindTune));
}

}  // namespace Game
