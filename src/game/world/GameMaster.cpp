#include "game/world/GameMaster.h"

#include "game/data/DataAds.h"
#include "game/data/DataPlayer.h"
#include "game/data/DataSettings.h"
#include "game/data/GoogleSheetsLoader.h"
#include "game/screens/TreasureChestView.h"
#include "game/world/BGMHelper.h"
#include "game/world/TimeManager.h"
#include "game/world/WeatherManager.h"
#include "host/scene/Application.h"
#include "kivro/audio/AudioManager.h"
#include "kivro/vibration/Vibration.h"

namespace Game {

using namespace Kivro;

namespace {

constexpr int kFrameRate = 60;
constexpr int kCheatCash = 50000;

// Applies a setting now and at each change. The save block owns the listener, since the music outlives the scene.
template <class T, class Apply>
void Follow(LValue<T>& setting, Apply apply) {
    apply(setting.value());
    setting.eventValueChanged.Add(DataSettings::instance(), apply);
}

}  // namespace

void GameMaster::Describe(host::Fields& field) {
    field.Required("CsvLoader", _CsvLoader);
    field.Required("timeManager", _timeManager);
    field.Required("weatherManager", _weatherManager);
    field.Action("AddCash", this, &GameMaster::AddCash);
}

void GameMaster::AddCash() {
    DataPlayer::CashUpdate(kCheatCash);
}

void GameMaster::OnCreate() {
    _CsvLoader->LoadFishData();
    _CsvLoader->LoadBaitData();
    _CsvLoader->LoadRodData();
    host::Application::SetTargetFrameRate(kFrameRate);
    DataAds::SessionStartCheck();
}

void GameMaster::OnFirstFrame() {
    Follow(DataSettings::musicVolume(), [](float volume) { AudioManager::volumeMusic().SetValue(volume); });
    Follow(DataSettings::soundVolume(), [](float volume) { AudioManager::volumeSound().SetValue(volume); });
    Follow(DataSettings::vibration(), [](bool enabled) { Vibration::Enabled = enabled; });
    BGMHelper::PlayEverydayTune();
    // A chest that was earned and not taken before the game ended, by a kill even, is there to open at once.
    TreasureChestView::OfferOwed(*this);
}

}  // namespace Game
