#include "playtest/GameState.h"

#include "host/scene/Scene.h"

namespace playtest {

using host::Value;

Value DescribeState() {
    return Value::Map({{"scene", host::Scene::Active().name}, {"seconds", host::Time::Now()}});
}

Value DescribeTables() {
    return Value::Map();
}

}  // namespace playtest
