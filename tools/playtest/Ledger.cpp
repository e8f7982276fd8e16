/*
 * Turns the holdings and the count of caught errors into one JSON string each frame, and compares
 * it with the last one printed to detect a change.
 */
#include "playtest/Ledger.h"

#include <cstdio>

#include "game/player/Player.h"
#include "host/storage/Json.h"
#include "playtest/GameState.h"

namespace playtest {

void Ledger::Update() {
    // The splash shows none of it.
    if (!host::Scene::Find<Game::Player>()) return;
    std::string line =
        host::WriteJson(host::Value::Map({{"ledger", DescribeHoldings()}, {"caughtErrors", host::CaughtErrorCount()}}));
    if (line == _last) return;
    fmt::print("{}\n", line);
    std::fflush(stdout);
    _last = std::move(line);
}

}  // namespace playtest
