/*
 * Runs the game clock and passes the hour on to the HUD, the sky and the scene's light. Each frame
 * moves timeOfDay on; the display follows in half-hour steps, the lighting whenever the share of
 * the day has noticeably moved. The colours come from the preset, but the directional light is
 * left alone while it rains.
 */
#include "game/world/TimeManager.h"

#include "game/world/BGMHelper.h"
#include "game/world/LightingPreset.h"
#include "game/world/WeatherManager.h"
#include "host/render/DirectionalLight.h"
#include "host/render/Environment.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Game {

using namespace host;

namespace {

constexpr float kEarliestStart = 7;
constexpr float kLatestStart = 10;
constexpr float kDaybreak = 6;
constexpr float kNightfall = 18;
constexpr int kLastHourOfDay = 23;
constexpr int kHalfHour = 30;

const PropertyId kSunriseToNight("_SunriseToNight");

// Leaves the target alone while the preset's colour stands still, so that whoever else has set it keeps their way.
void ApplyIfChanged(Color color, Color& lastApplied, Color& target) {
    // The last colours start out transparent, so the first opaque one counts as a change.
    if (!IsZero((color - lastApplied).ToVec4())) target = lastApplied = color;
}

}  // namespace

void TimeManager::Describe(Fields& field) {
    field("weatherManager", weatherManager);
    field("dayDuration", dayDuration);
    field("directionalLight", directionalLight);
    field("preset", preset);
    field("timeText", timeText);
    field("icon", icon);
    field("sprites", sprites);
    field("dayIcon", _dayIcon);
    field("nightIcon", _nightIcon);
}

FishTime TimeManager::CurrentTime() const {
    return timeOfDay >= kDaybreak && timeOfDay < kNightfall ? FishTime::Day : FishTime::Night;
}

void TimeManager::ForceUpdateLighting() {
    // No share of the day is -1, so the next frame in which the clock runs updates the light
    // again.
    _lastTimePercent = -1;
    UpdateLighting(TimePercent());
}

void TimeManager::UpdateTimeDisplay(bool force) {
    if (timeText) timeText->SetText(fmt::format("{:02}:{:02}", _lastHour, _lastMinute));

    const std::shared_ptr<Sprite>& sprite = CurrentTime() == FishTime::Day ? _dayIcon : _nightIcon;
    if (icon && (force || sprite != icon->GetSprite())) {
        icon->SetSprite(sprite);
        icon->SetNativeSize();
    }

    // The step from 23 to 0 counts, not a start at 0. By 00:30 the previous hour is 0, so the tune
    // isn't played twice.
    if (_lastHour == 0 && _previousHour == kLastHourOfDay) BGMHelper::PlayEverydayTune();
    _previousHour = _lastHour;
}

void TimeManager::OnFirstFrame() {
    timeOfDay = Random().Real(kEarliestStart, kLatestStart);
    if (sprites.size() > 1) {
        _dayIcon = sprites[0];
        _nightIcon = sprites[1];
    }
    UpdateTimeDisplay(true);
    ForceUpdateLighting();
}

void TimeManager::OnFrame() {
    if (dayDuration <= 0) return;
    // The wrap keeps the hour below 24. With a day of 420 seconds, one second adds 24 / 420, about
    // 0.057 hours.
    timeOfDay = std::fmod(timeOfDay + kHoursInDay / dayDuration * Time::Delta(), kHoursInDay);
    FollowHalfHours();

    if (Approximately(TimePercent(), _lastTimePercent)) return;
    _lastTimePercent = TimePercent();
    UpdateLighting(_lastTimePercent);
}

void TimeManager::FollowHalfHours() {
    // 13.7 gives 27 half hours, so hour 13 and minute 30.
    const auto halfHours = static_cast<int>(timeOfDay * 2);
    const int hour = halfHours / 2;
    const int minute = halfHours % 2 * kHalfHour;
    if (hour == _lastHour && minute == _lastMinute) return;
    _lastHour = hour;
    _lastMinute = minute;
    UpdateTimeDisplay(false);
}

void TimeManager::UpdateLighting(float timePercent) {
    if (!preset || !weatherManager) return;
    // The last colour is kept through the rain too, so the first one after it that differs is
    // written to the light.
    if (directionalLight && weatherManager->CurrentWeather() != Weather::Rain) {
        ApplyIfChanged(preset->DirectionalColor.Evaluate(timePercent), _lastDirectionalColor, directionalLight->color);
    }

    Environment& environment = Environment::Current();
    if (environment.sky) environment.sky->SetFloat(kSunriseToNight, timePercent);
    // The sea needs it too, to lay its glitter under the sky's sun.
    PropertyBlock::Globals().SetFloat(kSunriseToNight, timePercent);
    ApplyIfChanged(preset->FogColor.Evaluate(timePercent), _lastFogColor, environment.fogColor);
}

}  // namespace Game
