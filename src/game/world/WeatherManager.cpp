/*
 * Alternates clear spells with drawn weathers and moves the scene's look to each one. A routine
 * waits, picks the next weather, shows its icon and passes it to ChangeWeather, which other code
 * may call as well. StartEffects then turns the current weather into particles, music and blends
 * of the sky material and the fog. Each blend has its own routine handle, so a new one replaces
 * its predecessor while the others run on. The scene's own fog must be recorded before the cycle
 * starts, since clear and windy weather return to it.
 */
#include "game/world/WeatherManager.h"

#include "game/world/BGMHelper.h"
#include "game/world/LightingPreset.h"
#include "game/world/TimeManager.h"
#include "game/world/TimedBlend.h"
#include "game/world/UnderWaterEffects.h"
#include "host/render/Environment.h"
#include "host/render/ParticleSystem.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"

namespace Game {

using namespace host;

namespace {

constexpr float kClearingSeconds = 1.5f;
constexpr float kCloudingSeconds = 3.68f;
constexpr float kMistingSeconds = 4.5f;
constexpr float kRainBlendSeconds = 2;
constexpr float kFogBlendSeconds = 3;

constexpr std::array kWeathers{Weather::Clear, Weather::Rain, Weather::Windy, Weather::Foggy};

const PropertyId kFogPosition("_FogPosition");
const PropertyId kBlendToRainy("_BlendToRainy");

// Redraws until the result differs, which leaves the other weathers equally likely. Excluding
// Clear, for instance, yields Rain, Windy or Foggy.
Weather DrawWeatherOtherThan(Weather excluded) {
    Weather weather = excluded;
    while (weather == excluded) weather = kWeathers[Random().Integer(0, kWeathers.size())];
    return weather;
}

}  // namespace

void WeatherManager::Describe(Fields& field) {
    // FogColorOfHour dereferences this one unchecked, whereas the effects and the image are tested
    // before use.
    field.Required("timeManager", timeManager);
    field("rainEffect", rainEffect);
    field("windEffect", windEffect);
    field("changeWeatherDurationMin", _changeWeatherDurationMin);
    field("changeWeatherDurationMax", _changeWeatherDurationMax);
    field("rainySetting", _rainySetting);
    field("foggySetting", _foggySetting);
    field("image", image);
    field("sprites", sprites);
}

void WeatherManager::ChangeWeather(Weather weather) {
    if (weather == _currentWeather) return;
    // Must be set before StartEffects, which switches on it.
    _currentWeather = weather;
    StartEffects();
    Log::Info("Weather changed to: <color=blue>{}</color>", EnumName(weather));
}

// The duration governs the sky's fog position only. Distances and colour take kFogBlendSeconds, so
// for rain the sky needs 3.68 seconds and the fog 3.
void WeatherManager::ApplyWeatherSetting(const FogSetting& setting, float skyboxBlendDuration) {
    BlendSky(_skyBlend, kFogPosition, setting.fogPosition, skyboxBlendDuration);
    BlendFog(setting);
}

void WeatherManager::ApplyFog(const FogSetting& setting) {
    if (UnderWaterEffects::IsUnderwater()) return;
    Environment& environment = Environment::Current();
    environment.fogColor = FogColorOfHour();
    environment.fogStart = setting.fogStartDistance;
    environment.fogEnd = setting.fogEndDistance;
    if (environment.sky) environment.sky->SetFloat(kFogPosition, setting.fogPosition);
}

void WeatherManager::OnFirstFrame() {
    StopParticles();
    const Environment& environment = Environment::Current();
    const float fogPosition = environment.sky ? environment.sky->GetFloat(kFogPosition) : 0;
    // Taken before any weather has touched the environment, or clear spells would return to the
    // wrong fog.
    _defaultFogSetting = {fogPosition, environment.fogStart, environment.fogEnd};
    ApplyFog(_defaultFogSetting);
    StartRoutine(RunCycle());
}

Routine WeatherManager::RunCycle() {
    _currentWeather = Weather::Clear;
    ShowIcon(_currentWeather);
    while (true) {
        // The wait comes first, so the game opens with a clear spell, of 10 to 20 seconds by
        // default.
        co_await Seconds(Random().Real(_changeWeatherDurationMin, _changeWeatherDurationMax));
        const Weather next = PickNextWeather();
        ShowIcon(next);
        ChangeWeather(next);
    }
}

Weather WeatherManager::PickNextWeather() {
    ++_weatherChangeCount;
    // Read before _previousWeather is overwritten below: it tells whether the weather being left
    // was picked as rain or wind, so that StartEffects brings the everyday tune back.
    _isPreVFx = _previousWeather == Weather::Rain || _previousWeather == Weather::Windy;
    // The count starts at 1, so the first pick makes it 2 and draws because the weather is Clear.
    // If that gives Rain, the next pick answers Clear and resets the count to 0; the one after
    // raises it to 1 and draws again.
    if (_weatherChangeCount <= 1 || _currentWeather == Weather::Clear) {
        _previousWeather = DrawWeatherOtherThan(_previousWeather);
    } else {
        _previousWeather = Weather::Clear;
        _weatherChangeCount = 0;
    }
    return _previousWeather;
}

void WeatherManager::ShowIcon(Weather weather) {
    // A weather numbered 0 wraps round to the largest size_t, so the one range check below catches
    // it too.
    const size_t entry = static_cast<size_t>(weather) - 1;
    if (entry >= sprites.size()) return Log::Warning("Không có sprite tương ứng với thời tiết: {}", EnumName(weather));
    if (!image) return;
    image->SetSprite(sprites[entry]);
    image->SetNativeSize();
}

void WeatherManager::StartEffects() {
    StopParticles();
    // Comes before the switch, so that the wind tune, if due, has the last word.
    if (_isPreVFx) BGMHelper::PlayEverydayTune();
    switch (_currentWeather) {
        case Weather::Clear:
            ApplyWeatherSetting(_defaultFogSetting, kClearingSeconds);
            BlendSky(_rainBlend, kBlendToRainy, 0, kRainBlendSeconds);
            break;
        case Weather::Rain:
            if (rainEffect) rainEffect->Play();
            ApplyWeatherSetting(_rainySetting, kCloudingSeconds);
            BlendSky(_rainBlend, kBlendToRainy, 1, kRainBlendSeconds);
            break;
        case Weather::Windy:
            BGMHelper::PlayWindTune();
            ApplyWeatherSetting(_defaultFogSetting, kClearingSeconds);
            if (windEffect) windEffect->Play();
            break;
        case Weather::Foggy: ApplyWeatherSetting(_foggySetting, kMistingSeconds); break;
        case Weather::All: break;
    }
}

void WeatherManager::StopParticles() {
    if (rainEffect) rainEffect->Stop();
    if (windEffect) windEffect->Stop();
}

void WeatherManager::BlendSky(RoutineHandle& blend, PropertyId property, float target, float seconds) {
    // Two routines writing one property would fight over it. Stopping comes before the checks, so
    // the old blend ends even if the sky has gone.
    blend.Stop();
    const std::shared_ptr<Material> sky = Environment::Current().sky;
    if (!sky || !sky->HasProperty(property)) return;
    // Starts from the value on show, so a blend cut short does not jump: stopped at 0.4 and sent
    // to 0, it passes 0.2 halfway. The captured pointer keeps the material alive until the blend
    // ends.
    const auto apply = [=, from = sky->GetFloat(property)](float share) {
        sky->SetFloat(property, Lerp(from, target, share));
    };
    blend = StartRoutine(TimedBlend(seconds, BlendStart::ThisFrame, apply));
}

void WeatherManager::BlendFog(const FogSetting& setting) {
    _fogBlend.Stop();
    if (UnderWaterEffects::IsUnderwater()) return;
    // The setting, the starting environment and the hour's colour are copied here, so the blend
    // has fixed ends even if the hour moves on meanwhile.
    const auto apply = [setting, from = Environment::Current(), color = FogColorOfHour()](float share) {
        Environment& environment = Environment::Current();
        environment.fogColor = Lerp(from.fogColor, color, share);
        environment.fogStart = Lerp(from.fogStart, setting.fogStartDistance, share);
        environment.fogEnd = Lerp(from.fogEnd, setting.fogEndDistance, share);
    };
    _fogBlend = StartRoutine(TimedBlend(kFogBlendSeconds, BlendStart::ThisFrame, apply));
}

Color WeatherManager::FogColorOfHour() const {
    const auto& preset = timeManager->preset;
    // Without a preset the present colour is the answer, which makes blending to it no change.
    return preset ? preset->FogColor.Evaluate(timeManager->TimePercent()) : Environment::Current().fogColor;
}

}  // namespace Game
