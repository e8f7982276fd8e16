#include "game/missions/CutsceneHold.h"

#include "game/fishing/FishingLine.h"
#include "game/player/Player.h"
#include "game/player/PlayerGUI.h"
#include "game/screens/MainGUI.h"
#include "host/scene/Scene.h"

namespace Game {

using PlayerState = Player::PlayerState;

void CutsceneHold::Begin(const host::Ref<Player>& player, const host::Ref<MainGUI>& hud) {
    if (_holding) return;
    _holding = true;
    _player = player;
    _hud = hud;
    // The rod goes first: putting it away brings the HUD back, which the fade below then takes away.
    _hadRodOut = _player && _player->state == PlayerState::Fishing;
    if (_hadRodOut) _player->SetPlayerState(PlayerState::Default);
    if (_hud) _hud->FadeOut();
    if (_player && _player->playerGUI) _player->playerGUI->ShowPlayControls(false);
    for (const host::Ref<FishingLine>& line : host::Scene::FindAll<FishingLine>(host::Include::Inactive)) {
        if (line->IsHidden()) continue;
        line->Hide(true);
        _lines.push_back(line);
    }
}

void CutsceneHold::End() {
    if (!std::exchange(_holding, false)) return;
    if (_hud) _hud->FadeIn();
    if (_player && _player->playerGUI) _player->playerGUI->ShowPlayControls(true);
    if (_hadRodOut && _player && _player->state == PlayerState::Default) _player->SetPlayerState(PlayerState::Fishing);
    _hadRodOut = false;
    for (const host::Ref<FishingLine>& line : std::exchange(_lines, {})) {
        if (line) line->Hide(false);
    }
}

}  // namespace Game
