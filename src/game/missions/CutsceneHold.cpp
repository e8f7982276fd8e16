#include "game/missions/CutsceneHold.h"

#include "game/fishing/FishingLine.h"
#include "game/player/Player.h"
#include "game/player/PlayerGUI.h"
#include "game/screens/MainGUI.h"
#include "host/render/Renderer.h"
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
        if (line->endPoint) HideBobber(*line->endPoint);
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
    for (const host::Ref<host::Renderer>& part : std::exchange(_bobbers, {})) {
        if (part) part->SetEnabled(true);
    }
}

// Whatever of it shows, afloat or put away: the float, its splashes and the fish's shadow under it. The angler's
// fishing turns these parts' objects on and off, never the renderers, so each comes back as the angler left it.
void CutsceneHold::HideBobber(const host::Transform& bobber) {
    for (const host::Ref<host::Renderer>& part :
         bobber.GetComponentsInChildren<host::Renderer>(host::Include::Inactive)) {
        if (!part->IsEnabled()) continue;
        part->SetEnabled(false);
        _bobbers.push_back(part);
    }
}

}  // namespace Game
