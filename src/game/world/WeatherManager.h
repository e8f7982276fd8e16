#pragma once

#include "game/data/Enums.h"
#include "game/world/FogSetting.h"
#include "host/scene/Scene.h"

namespace host {
class Image;
class ParticleSystem;
class PropertyId;
class Sprite;
}  // namespace host

namespace Game {

class TimeManager;

// Runs the weather, in which clear spells take turns with rain, wind or fog, and blends sky, fog and music to match.
class WeatherManager : public host::Component {
public:
    void Describe(host::Fields& field) override;

    Weather CurrentWeather() const { return _currentWeather; }
    const FogSetting& RainySetting() const { return _rainySetting; }
    const FogSetting& FoggySetting() const { return _foggySetting; }

    void ChangeWeather(Weather weather);
    // Blends to the setting, or takes it at once. Both leave the fog alone while the camera is under water.
    void ApplyWeatherSetting(const FogSetting& setting, float skyboxBlendDuration);
    void ApplyFog(const FogSetting& setting);

    host::Ref<TimeManager> timeManager;
    host::Ref<host::ParticleSystem> rainEffect;
    host::Ref<host::ParticleSystem> windEffect;

    host::Ref<host::Image> image;
    // The icons of Clear, Rain, Windy and Foggy.
    std::vector<std::shared_ptr<host::Sprite>> sprites;

private:
    void OnFirstFrame() override;

    host::Routine RunCycle();
    Weather PickNextWeather();
    void ShowIcon(Weather weather);

    void StartEffects();
    void StopParticles();
    void BlendSky(host::RoutineHandle& blend, host::PropertyId property, float target, float seconds);
    void BlendFog(const FogSetting& setting);
    host::Color FogColorOfHour() const;

    float _changeWeatherDurationMin = 10;
    float _changeWeatherDurationMax = 20;
    FogSetting _rainySetting;
    FogSetting _foggySetting;
    FogSetting _defaultFogSetting;

    Weather _currentWeather = Weather::All;
    // The cycle's last pick, which ChangeWeather may have overruled since.
    Weather _previousWeather = Weather::Clear;
    int _weatherChangeCount = 1;
    bool _isPreVFx = false;

    host::RoutineHandle _skyBlend;
    host::RoutineHandle _fogBlend;
    host::RoutineHandle _rainBlend;
};

}  // namespace Game
