#pragma once

#include "game/data/Enums.h"
#include "host/scene/Scene.h"

namespace host {
class DirectionalLight;
class Image;
class Sprite;
class Text;
}  // namespace host

namespace Game {

class LightingPreset;
class WeatherManager;

// The game's clock: it runs the day, shows the time on the HUD and lights the scene for the hour.
class TimeManager : public host::Component {
public:
    static constexpr float kHoursInDay = 24;

    void Describe(host::Fields& field) override;

    FishTime CurrentTime() const;
    float TimePercent() const { return timeOfDay / kHoursInDay; }

    void ForceUpdateLighting();
    void UpdateTimeDisplay(bool force);

    host::Ref<WeatherManager> weatherManager;
    // The seconds that a day lasts. With 0 or less the clock stands.
    float dayDuration = 420;
    // The hour, from 0 up to 24.
    float timeOfDay = 0;

    host::Ref<host::DirectionalLight> directionalLight;
    std::shared_ptr<LightingPreset> preset;

    host::Ref<host::Text> timeText;
    host::Ref<host::Image> icon;
    // The icons of day and night.
    std::vector<std::shared_ptr<host::Sprite>> sprites;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void FollowHalfHours();
    void UpdateLighting(float timePercent);

    std::shared_ptr<host::Sprite> _dayIcon;
    std::shared_ptr<host::Sprite> _nightIcon;

    int _lastHour = -1;
    int _lastMinute = -1;
    int _previousHour = -1;

    float _lastTimePercent = -1;
    host::Color _lastDirectionalColor = host::kTransparent;
    host::Color _lastFogColor = host::kTransparent;
};

}  // namespace Game
