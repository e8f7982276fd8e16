#pragma once

#include "game/screens/UIGameBase.h"

namespace Game {

class MissionHint;
class MissionList;

// The HUD panel that holds the mission list and the hint panel, and introduces them to each other.
class MainScreen : public UIGameBase {
public:
    void Describe(host::Fields& field) override;

    void InitMainScreen(host::Ref<MissionList> missionList);
    // With the list that it has already.
    void InitMainScreen();

private:
    void InitMissonHint();
    void InitMissonList();
    // Logs an error if the reference is empty.
    template <class T>
    bool CheckNullScript(const host::Ref<T>& script) const;

    host::Ref<MissionHint> _missonHintScreen;
    host::Ref<MissionList> _missionListTemp;
};

}  // namespace Game
