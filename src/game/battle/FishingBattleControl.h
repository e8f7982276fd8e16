#pragma once

#include <functional>

#include "host/scene/Transform.h"

namespace host {
class Template;
}

namespace Game {

class AIFishingBattle;
class FishingBattleInitiationArea;
class FishingBattleProgressUI;
class MainGUI;

// The referee of a race between the player and a rival to land a number of fish without leaving the spot.
class FishingBattleControl : public host::Component {
public:
    using Callback = std::function<void()>;

    void Describe(host::Fields& field) override;

    // Arms the start spot, which stays hidden until it is reset.
    void InitFishingBattle(host::Ref<host::Transform> player, Callback doneMission, Callback failMission);
    void ResetBattle();

    FishingBattleInitiationArea& startArea() const { return *_startArea; }
    int PlayerScore() const { return _playerScore; }
    int NpcScore() const { return _npcScore; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void StartBattle();
    void EndBattle();
    host::Routine CheckPlayerInZone();

    void OnPlayerCatch();
    void OnRivalCatch();
    void ShowScores();
    void CheckResult();
    host::Routine ReportResult(Callback callback);

    float _rangeBattle = 10;
    host::Ref<host::Transform> _positionBattle;
    int _maxScore = 5;
    host::Ref<FishingBattleInitiationArea> _startArea;
    std::shared_ptr<host::Template> _fishingBattleProgressUIPrefab;
    host::Ref<AIFishingBattle> _aIFishingBattle;

    host::Ref<FishingBattleProgressUI> _fishingBattleProgressUI;
    host::Ref<MainGUI> _mainGUI;
    host::Ref<host::Transform> _player;
    Callback _doneMission;
    Callback _falseMission;
    int _playerScore = 0;
    int _npcScore = 0;
    host::RoutineHandle _zoneCheck;
};

}  // namespace Game
