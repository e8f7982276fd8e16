#pragma once

#include "host/scene/Scene.h"

namespace Game {

class GoogleSheetsLoader;
class TimeManager;
class WeatherManager;

// Starts the game scene, and is where the rest of the game finds the clock and the weather.
class GameMaster : public host::Component {
public:
    void Describe(host::Fields& field) override;

    host::Ref<TimeManager> timeManager() const { return _timeManager; }
    host::Ref<WeatherManager> weatherManager() const { return _weatherManager; }

    // A cheat, for a control to be bound to.
    void AddCash();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    // The name is the game design's own.
    host::Ref<GoogleSheetsLoader> _CsvLoader;  // NOLINT(bugprone-reserved-identifier)
    host::Ref<TimeManager> _timeManager;
    host::Ref<WeatherManager> _weatherManager;
};

}  // namespace Game
