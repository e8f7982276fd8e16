/*
 * Gathers the game's saved data, live scene objects and config tables into maps of values for the
 * playtest. DescribeState starts with the active scene's name and the time, then adds the saved
 * progress and the scene's own readings. The saved part merges in all of DescribeHoldings, so both
 * answers agree on those keys. Nothing is kept here between calls: each one reads the game afresh.
 */
#include "playtest/GameState.h"

#include "game/data/DataBoat.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/DataRod.h"
#include "game/data/FactoryBait.h"
#include "game/data/FactoryBoat.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryRod.h"
#include "game/missions/DataMission.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/world/TimeManager.h"
#include "game/world/WeatherManager.h"
#include "host/scene/Scene.h"

namespace playtest {

namespace {

using namespace Game;
using host::ToValue;
using host::Value;

template <class Record>
Value ListRecords(const std::vector<std::shared_ptr<Record>>& table) {
    Value records = Value::List();
    for (const auto& record : table) records.Append(ToValue(*record));
    return records;
}

// Asks without adding a state to the block, so that looking changes no save.
template <class Block, class Record>
Value ListOwned(const std::vector<std::shared_ptr<Record>>& table, std::string Record::*name) {
    Value owned = Value::List();
    for (const auto& record : table) {
        const std::string& key = (*record).*name;
        // The existence check must come first, so that Get is reached only for a key that already
        // has a block. A record without one counts as not owned, and the names come out in the
        // table's order.
        if (Block::CheckExist(key) && Block::Get(key).isUnlocked()) owned.Append(key);
    }
    return owned;
}

// A fish won on the reel is counted only after its reveal.
bool IsUncountedFishOwed() {
    // An owed fish that is already counted must not be added again. With 4 fish counted and one
    // owed but uncounted, fishWon is 5 while caught still says 4.
    return DataFishing::fishOwed() && !DataFishing::isOwedFishCounted();
}

void AddSavedProgress(Value& state) {
    state.Set("cash", DataPlayer::cash());
    state.Set("caught", DataFishing::fishCaughtCount());
    state.Set("bag", ToValue(DataFishing::fishCought()));
    state.Set("rod", DataPlayer::currentRodData());
    state.Set("bait", ToValue(DataPlayer::currentBaitData()));
    state.Set("boat", DataPlayer::currentBoatData());
    state.Set("island", DataPlayer::island());
    // Each holding goes to the top level under its own key, so a key added to DescribeHoldings
    // shows up here too and must not clash with the others in the state.
    const Value holdings = DescribeHoldings();
    for (const Value& entry : holdings.Entries()) state.Set(entry.Key(), entry);
}

void AddScene(Value& state) {
    // Empty values go in first, so that the four keys are present even in a scene without a
    // player, clock or weather.
    for (const char* key : {"playerState", "position", "hour", "weather"}) state.Set(key, Value());
    if (const auto player = host::Scene::Find<Player>()) {
        state.Set("playerState", host::EnumName(player->state));
        state.Set("position", ToValue(player->character->GetTransform().Position()));
    }
    if (const auto clock = host::Scene::Find<TimeManager>()) state.Set("hour", clock->timeOfDay);
    if (const auto weather = host::Scene::Find<WeatherManager>())
        state.Set("weather", ToValue(weather->CurrentWeather()));
}

}  // namespace

Value DescribeState() {
    Value state = Value::Map({{"scene", host::Scene::Active().name}, {"seconds", host::Time::Now()}});
    AddSavedProgress(state);
    AddScene(state);
    return state;
}

Value DescribeHoldings() {
    return Value::Map({{"chainsDone", ToValue(DataMission::GetIDsMissionDone())},
                       {"rodsOwned", ListOwned<DataRod>(FactoryRod::fishingRodConfig(), &FishingRodData::rodName)},
                       {"boatsOwned", ListOwned<DataBoat>(FactoryBoat::boatConfigs(), &BoatData::boatName)},
                       {"baits", ToValue(DataPlayer::baits())},
                       {"treasuresOwed", DataPlayer::treasuresOwed()},
                       {"treasuresTaken", DataPlayer::treasuresTaken()},
                       {"fishWon", DataFishing::fishCaughtCount() + (IsUncountedFishOwed() ? 1 : 0)}});
}

Value DescribeTables() {
    return Value::Map({{"fish", ListRecords(FactoryFish::fishConfigs())},
                       {"bait", ListRecords(FactoryBait::baitConfigs())},
                       {"rods", ListRecords(FactoryRod::fishingRodConfig())}});
}

}  // namespace playtest
