/*
 * Keeps an on/off state, shows the matching picture, and runs one of two supplied actions on each
 * click.
 */
#include "game/screens/SettingOption.h"

#include "host/ui/Button.h"

namespace Game {

void SettingOption::Describe(host::Fields& field) {
    field("buttonOption", _buttonOption);
    field("imageTurnOn", _imageTurnOn);
    field("imageTurnOff", _imageTurnOff);
}

void SettingOption::InitOption(bool initValue, Action actionEnable, Action actionDisable) {
    InitButton(std::move(actionEnable), std::move(actionDisable));
    // Sets the state and pictures without running an action, so setting up a row does not trigger
    // what it switches.
    TurnOptionUI(initValue);
}

void SettingOption::InitButton(Action actionEnable, Action actionDisable) {
    // Without this, a second setup would leave two handlers, and one click would flip the state
    // twice.
    _buttonOption->onClick.Clear();
    _buttonOption->onClick.Add(*this, [this, enable = std::move(actionEnable), disable = std::move(actionDisable)] {
        // Flips first, so the choice below sees the new state: a click while off makes _turn true
        // and runs enable.
        TurnOptionUI(!_turn);
        if (const Action& action = _turn ? enable : disable) action();
    });
}

void SettingOption::TurnOptionUI(bool turn) {
    _turn = turn;
    _imageTurnOn->SetActive(turn);
    _imageTurnOff->SetActive(!turn);
}

}  // namespace Game
