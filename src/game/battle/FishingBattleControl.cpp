/*
 * Arms the start spot with StartBattle, which shows the score bars, zeroes the scores and begins
 * to watch the player's distance. The player's catches arrive over CatchBus and the rival's
 * through a callback; both are counted and then go to CheckResult. Reaching the maximum score or
 * leaving the range leads to EndBattle, which undoes the subscription, hides the bars and stops
 * the rival.
 */
#include "game/battle/FishingBattleControl.h"

#include "game/battle/AIFishingBattle.h"
#include "game/battle/FishingBattleInitiationArea.h"
#include "game/battle/FishingBattleProgressUI.h"
#include "game/data/Events.h"
#include "game/screens/MainGUI.h"
#include "host/scene/Scene.h"

namespace Game {

using namespace host;
using CatchBus = Kivro::StaticBus<Mission_Event_FishingInfor>;

void FishingBattleControl::Describe(Fields& field) {
    field("rangeBattle", _rangeBattle);
    field.Required("positionBattle", _positionBattle);
    field("maxScore", _maxScore);
    // ShowScores divides by this number, and at zero the first check would already count as a win.
    field.Check(_maxScore > 0, "maxScore", "must be positive");
    field.Required("startArea", _startArea);
    field.Required("fishingBattleProgressUIPrefab", _fishingBattleProgressUIPrefab);
    field.Required("aIFishingBattle", _aIFishingBattle);
}

void FishingBattleControl::InitFishingBattle(Ref<Transform> player, Callback doneMission, Callback failMission) {
    // Without a player nothing is armed and the earlier callbacks stay.
    if (!player) return;
    _player = player;
    _doneMission = std::move(doneMission);
    _falseMission = std::move(failMission);
    _startArea->InitZoneStart([self = Ref<FishingBattleControl>(this)] { self->StartBattle(); });
}

void FishingBattleControl::ResetBattle() {
    _startArea->ResetArea();
}

void FishingBattleControl::OnFirstFrame() {
    _mainGUI = Scene::Find<MainGUI>();
}

void FishingBattleControl::OnDestroy() {
    // The panel hangs under the main panel's parent, not under this object, so it is destroyed
    // here by hand.
    if (_fishingBattleProgressUI) _fishingBattleProgressUI->GetObject().Destroy();
}

void FishingBattleControl::StartBattle() {
    // The panel is made for the first battle and reused by later ones.
    if (!_fishingBattleProgressUI) {
        // Beside the main panel, which fades out during every cast.
        _fishingBattleProgressUI = _fishingBattleProgressUIPrefab->Instantiate(_mainGUI->GetTransform().Parent())
                                       .GetComponent<FishingBattleProgressUI>();
    }
    _fishingBattleProgressUI->TurnUIProgress(true);
    CatchBus::Subscribe(this, &FishingBattleControl::OnPlayerCatch);
    _aIFishingBattle->StartBattle([self = Ref<FishingBattleControl>(this)] { self->OnRivalCatch(); });
    _playerScore = 0;
    _npcScore = 0;
    ShowScores();
    RestartRoutine(_zoneCheck, CheckPlayerInZone());
}

void FishingBattleControl::EndBattle() {
    _zoneCheck.Stop();
    CatchBus::Unsubscribe(this, &FishingBattleControl::OnPlayerCatch);
    _fishingBattleProgressUI->TurnUIProgress(false);
    _aIFishingBattle->CancelFishing();
    _mainGUI->FadeIn();
    _mainGUI->SetHoldingRod();
}

Routine FishingBattleControl::CheckPlayerInZone() {
    Log::Warning("start check player on zone");
    // The edge still counts as inside: at the default range of 10, a distance of 10 goes on and
    // 10.1 ends the battle.
    while (_player && glm::distance(_player->Position(), _positionBattle->Position()) <= _rangeBattle) {
        co_await NextFrame();
    }
    if (!_player) co_return;
    // Leaving is reported at once, with no banner and none of the wait that ReportResult makes.
    if (_falseMission) _falseMission();
    EndBattle();
    Log::Warning("Player out zone battle");
}

void FishingBattleControl::OnPlayerCatch() {
    ++_playerScore;
    CheckResult();
}

// With a maximum of 5 the second catch gives 4, which is not above 5, and the third gives 6, which
// slows the rival down.
void FishingBattleControl::OnRivalCatch() {
    // A rival who is close to winning gives the player time to catch up.
    if (++_npcScore * 2 > _maxScore) _aIFishingBattle->SetTimeBaseFishingMax();
    CheckResult();
}

void FishingBattleControl::ShowScores() {
    // The casts keep the fraction: 3 of 5 gives 0.6, where integer division would give 0.
    const auto share = [this](int score) { return static_cast<float>(score) / static_cast<float>(_maxScore); };
    const auto text = [this](int score) { return fmt::format("{}/{}", score, _maxScore); };
    _fishingBattleProgressUI->UpdatePlayer(share(_playerScore), text(_playerScore));
    _fishingBattleProgressUI->UpdateNpc(share(_npcScore), text(_npcScore));
}

void FishingBattleControl::CheckResult() {
    ShowScores();
    // The player is looked at first, so a win stands even if the rival has the maximum too.
    const bool hasWon = _playerScore >= _maxScore;
    if (!hasWon && _npcScore < _maxScore) return;
    hasWon ? _fishingBattleProgressUI->PlayerWin() : _fishingBattleProgressUI->PlayerLose();
    EndBattle();
    StartRoutine(ReportResult(hasWon ? _doneMission : _falseMission));
}

// Takes the callback by value, so that it outlives the wait while the banner is up.
Routine FishingBattleControl::ReportResult(Callback callback) {
    constexpr float kBannerSeconds = 2;
    co_await RealSeconds(kBannerSeconds);
    if (callback) callback();
}

}  // namespace Game
