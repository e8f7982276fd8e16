/*
 * Builds a list of buttons at the first frame, each tied to one small method that imitates a game
 * event or changes the world. Some of these methods post notices on StaticBus channels, with the
 * catches sharing PostCatch; the others act on the weather manager, the time manager or the island
 * gate. The list and the button that opens it take turns on screen through TurnOnCheat and
 * TurnOffCheat. InitButtonEvent makes the list's buttons, and the order of its calls is the order
 * of Buttons().
 */
#include "game/missions/Mission_Cheat.h"

#include "game/data/Events.h"
#include "game/data/FishData.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/missions/TicketDataSO.h"
#include "game/missions/ZoneLockMap.h"
#include "game/world/GameMaster.h"
#include "game/world/TimeManager.h"
#include "game/world/WeatherManager.h"
#include "host/core/Enum.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

using namespace host;
using Kivro::StaticBus;

namespace Game {

namespace {

constexpr Color kOpenColor{0, 1, 0, 1};
constexpr Color kCloseColor{1, 0, 0, 1};
// The fractions are 8-bit colour steps: 235/255 is 0.92156863 and 4/255 is 0.015686275.
constexpr Color kUnlockColor{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void Mission_Cheat::Describe(Fields& field) {
    field("gameMaster", _gameMaster);
    field.Required("buttonTurnOnCheat", _buttonTurnOnCheat);
    field.Required("canvasCheat", _canvasCheat);
    field.Required("listBtn", _listBtn);
    field.Required("buttonPrefab", _buttonPrefab);
    field("moneySellFishAdd", _moneySellFishAdd);
    field("amountFishSell", _amountFishSell);
    field("timeNight", _timeNight);
    field("timeDay", _timeDay);
    field.Required("fishDataNomal", _fishDataNomal);
    field.Required("fishDataMap2", _fishDataMap2);
    field.Required("fishDataFlounder", _fishDataFlounder);
    field.Required("fishDataGinsuShark", _fishDataGinsuShark);
    field.Required("fishDataEpic", _fishDataEpic);
    field("useCheat", _useCheat);
}

void Mission_Cheat::OnFirstFrame() {
    if (!_gameMaster) _gameMaster = Scene::Find<GameMaster>();
    // Only the canvas depends on _useCheat; the buttons below are built either way, so Buttons()
    // is filled even while the panel is hidden.
    _canvasCheat->GetObject().SetActive(_useCheat);
    // Made before CreateButtons runs, which is what puts the close button first in Buttons().
    InitButtonEvent(
        "Close cheat", [this] { TurnOffCheat(); }, kCloseColor);
    // Sets the starting state: the opening button is shown and the list is hidden until it is
    // clicked.
    TurnOffCheat();
    _buttonTurnOnCheat->GetComponentInChildren<Text>()->SetText("Mission Cheat");
    if (const auto face = _buttonTurnOnCheat->TargetGraphic()) face->SetColor(kOpenColor);
    // Handlers already on the button are dropped, so a click does nothing but open the list.
    _buttonTurnOnCheat->onClick.Clear();
    _buttonTurnOnCheat->onClick.Add(*this, [this] { TurnOnCheat(); });
    CreateButtons();
}

void Mission_Cheat::CreateButtons() {
    InitButtonEvent("Fishing nomal", [this] { FishingNomal(); });
    InitButtonEvent("Fishing Use Bait", [this] { FishingUseBait(); });
    InitButtonEvent("Fishing No Bait", [this] { FishingNoBait(); });
    // The caption is put together once, from the values held at the first frame. The defaults give
    // "Get money Fish sell 100 with amount Fish: 2".
    InitButtonEvent(fmt::format("Get money Fish sell {} with amount Fish: {}", _moneySellFishAdd, _amountFishSell),
                    [this] { SellFish(); });
    // The captions read the fish data directly, so the flounder, the shark and the epic fish must
    // be set before the first frame; Describe marks them as required.
    InitButtonEvent("Catch fish type " + _fishDataFlounder->fishName, [this] { CatchFlounder(); });
    InitButtonEvent("Catch fish type " + _fishDataGinsuShark->fishName, [this] { CatchGinsuShark(); });
    InitButtonEvent(fmt::format("Catch fish rate {}", EnumName(_fishDataEpic->rality)), [this] { CatchEpic(); });
    InitButtonEvent("Change Rain", [this] { ChangeRain(); });
    InitButtonEvent("Catch Wind", [this] { ChangeWind(); });
    InitButtonEvent("Night time", [this] { NightTime(); });
    InitButtonEvent("Day Time", [this] { DayTime(); });
    InitButtonEvent("Catch fish map2", [this] { CatchFishMap2(); });
    InitButtonEvent(
        "unlock map2", [this] { UnlockMap2(); }, kUnlockColor);
}

void Mission_Cheat::TurnOnCheat() {
    // TurnOffCheat reverses both of these lines. The two methods must stay mirror images, or the
    // opening button and the list could be shown together or both be gone.
    _buttonTurnOnCheat->GetObject().SetActive(false);
    _listBtn->GetObject().SetActive(true);
}

void Mission_Cheat::TurnOffCheat() {
    _buttonTurnOnCheat->GetObject().SetActive(true);
    _listBtn->GetObject().SetActive(false);
}

// Copies the template under _listBtn, then colours, labels and wires the copy. A copy without a
// Button on its root is not wired and does not enter _buttons.
void Mission_Cheat::InitButtonEvent(std::string buttonName, Action actionClickInput, Color color) {
    const Ref<Button> button = _buttonPrefab->Instantiate(*_listBtn).GetComponent<Button>();
    if (!button) return;
    // White is the default argument and means that the template's own colour stays, so a caller
    // cannot use it to ask for a white button.
    if (color != kWhite) {
        if (const auto face = button->TargetGraphic()) face->SetColor(color);
    }
    if (const auto label = button->GetComponentInChildren<Text>()) label->SetText(buttonName);
    // Handlers that came with the template are cleared first, leaving the given action as the only
    // one.
    button->onClick.Clear();
    button->onClick.Add(*this, std::move(actionClickInput));
    _buttons.push_back(button);
}

// ---- Notices ------------------------------------------------------------------------------------------------------

// Reaches the mission steps and the battle referee, but not the fishing loop, the bag or the records.
void Mission_Cheat::PostCatch(const std::shared_ptr<FishData>& fish, std::string_view line) const {
    StaticBus<Mission_Event_FishingInfor>::Post({fish});
    Log::Info("{}", line);
}

void Mission_Cheat::FishingNomal() const {
    PostCatch(_fishDataNomal, "Test fishing amount nomal");
}

void Mission_Cheat::FishingUseBait() const {
    // The bait is announced before the catch, so the catch notice goes out with its bait already
    // known.
    StaticBus<Mission_Event_Bait>::Post({Bait::Coal});
    PostCatch(_fishDataNomal, "Test fishing use bait");
}

void Mission_Cheat::FishingNoBait() const {
    // Having no bait is posted as a value of its own, which replaces whatever an earlier click on
    // the bait button announced.
    StaticBus<Mission_Event_Bait>::Post({Bait::Empty});
    PostCatch(_fishDataNomal, "Test fishing not bait");
}

void Mission_Cheat::SellFish() const {
    // Only the notice goes out, with the money first and the number of fish second, 100 and 2 by
    // default. This method itself adds no coins and takes no fish.
    StaticBus<Mission_Event_FishSellInfor>::Post({_moneySellFishAdd, _amountFishSell});
    Log::Info("add Coin {} amount fish: {}", _moneySellFishAdd, _amountFishSell);
}

void Mission_Cheat::CatchFlounder() const {
    PostCatch(_fishDataFlounder, "Catch fish type " + _fishDataFlounder->fishName);
}

void Mission_Cheat::CatchGinsuShark() const {
    PostCatch(_fishDataGinsuShark, "Catch fish type " + _fishDataGinsuShark->fishName);
}

void Mission_Cheat::CatchEpic() const {
    // The notice carries just the fish; its rarity is part of the fish data, so the asset behind
    // _fishDataEpic decides which rarity is tried out.
    PostCatch(_fishDataEpic, fmt::format("Catch fish rate {}", EnumName(_fishDataEpic->rality)));
}

void Mission_Cheat::CatchFishMap2() const {
    PostCatch(_fishDataMap2, "Test fishing Fish map 2");
}

// ---- World --------------------------------------------------------------------------------------------------------

void Mission_Cheat::ChangeRain() const {
    // Either the game master or its weather manager may be absent, and then the click does
    // nothing.
    if (_gameMaster && _gameMaster->weatherManager()) _gameMaster->weatherManager()->ChangeWeather(Weather::Rain);
}

void Mission_Cheat::ChangeWind() const {
    if (_gameMaster && _gameMaster->weatherManager()) _gameMaster->weatherManager()->ChangeWeather(Weather::Windy);
}

void Mission_Cheat::NightTime() const {
    if (!_gameMaster || !_gameMaster->timeManager()) return;
    // The hour is written straight into the clock, so time jumps there without passing through the
    // hours between. The default 18 becomes 18.0.
    _gameMaster->timeManager()->timeOfDay = static_cast<float>(_timeNight);
    Log::Info("change time to {} pm", _timeNight);
}

void Mission_Cheat::DayTime() const {
    if (!_gameMaster || !_gameMaster->timeManager()) return;
    _gameMaster->timeManager()->timeOfDay = static_cast<float>(_timeDay);
    Log::Info("change time to {} am", _timeDay);
}

void Mission_Cheat::UnlockMap2() const {
    const Ref<MissionTargetObjectManager> targets = MissionTargetObjectManager::instance();
    // The manager holds the gate only while it is closed, so a null gate is the usual sign that
    // the map is already open.
    const Ref<ZoneLockMap> gate = targets ? targets->ZoneLock() : nullptr;
    // The gate is opened with its own ticket, so no ticket has to be owned. With no manager, no
    // gate or no ticket, the click only writes the other log line.
    if (gate && gate->ticket()) {
        gate->ActiveUnlockMap(*gate->ticket());
        Log::Info("Test fishing Fish map 2");
    } else {
        Log::Info("map unlocked");
    }
}

}  // namespace Game
