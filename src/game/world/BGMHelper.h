#pragma once

#include <memory>

namespace Kivro {
class AudioConfig;
}

namespace Game {

// Plays the background music: one looping track at a time, which starts again only when another is asked for.
class BGMHelper {
public:
    BGMHelper() = delete;

    // Takes the place of the weather's track too.
    static void Play(const std::shared_ptr<Kivro::AudioConfig>& config);
    static void Stop();

    // Takes the place of the background track.
    static void PlayWeatherBGM(const std::shared_ptr<Kivro::AudioConfig>& config);
    static void StopWeatherBGM();

    // Background tracks from the music table. An everyday tune is drawn at random.
    static void PlayEverydayTune();
    static void PlayWindTune();
};

}  // namespace Game
