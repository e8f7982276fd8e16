#include "playtest/GameState.h"

#include "game/world/TimeManager.h"
#include "game/world/WeatherManager.h"
#include "host/scene/Scene.h"

namespace playtest {

using host::Value;

Value DescribeState() {
    Value state = Value::Map({{"scene", host::Scene::Active().name}, {"seconds", host::Time::Now()}});
    if (const auto clock = host::Scene::Find<Game::TimeManager>()) state.Set("hour", clock->timeOfDay);
    if (const auto weather = host::Scene::Find<Game::WeatherManager>()) {
        state.Set("weather", host::EnumName(weather->CurrentWeather()));
    }
    return state;
}

Value DescribeTables() {
    return Value::Map();
}

}  // namespace playtest
