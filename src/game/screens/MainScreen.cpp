/*
 * Starts the mission list and the hint panel in a fixed order: the hint panel first, then the
 * list, which receives the hint panel as its argument. An empty reference is logged and its step
 * skipped, so the other step still runs.
 */
#include "game/screens/MainScreen.h"

#include "game/missions/MissionHint.h"
#include "game/missions/MissionList.h"
#include "host/content/Fields.h"
#include "host/core/Log.h"

namespace Game {

void MainScreen::Describe(host::Fields& field) {
    UIGameBase::Describe(field);
    field("missonHintScreen", _missonHintScreen);
}

void MainScreen::InitMainScreen(host::Ref<MissionList> missionList) {
    _missionListTemp = missionList;
    InitMainScreen();
}

void MainScreen::InitMainScreen() {
    InitMissonHint();
    InitMissonList();
}

void MainScreen::InitMissonHint() {
    if (CheckNullScript(_missonHintScreen)) _missonHintScreen->InitMissonHint();
}

void MainScreen::InitMissonList() {
    // Only the list is checked here: InitMissonHint has already reported an empty hint panel,
    // which is passed on as it is.
    if (CheckNullScript(_missionListTemp)) _missionListTemp->InitMissonList(_missonHintScreen);
}

template <class T>
bool MainScreen::CheckNullScript(const host::Ref<T>& script) const {
    if (!script) host::Log::Error("{} null referece script", Name());
    return bool(script);
}

}  // namespace Game
