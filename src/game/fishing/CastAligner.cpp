/*
 * Turns either the angler or the camera a little further towards the other in each frame while
 * isAligning is set. The flag _cameraLeads decides which one follows: sideways look input sets it,
 * and movement input outside an alignment clears it.
 */
#include "game/fishing/CastAligner.h"

#include "game/data/Events.h"
#include "game/player/Character.h"
#include "game/player/CharacterCamera.h"
#include "game/player/CharacterControl.h"
#include "game/player/Player.h"
#include "game/player/PlayerControl.h"
#include "host/scene/Scene.h"

namespace Game {

using namespace host;

constexpr float kSwingSharpness = 4;
// Seen from lower than this, the water is too flat to show the shadow of a fish.
constexpr float kLeastPitch = 12;

void CastAligner::OnFirstFrame() {
    _player = GetComponentInParent<Player>();
    Kivro::StaticBus<Event_Control_Look>::Subscribe(*this, [this](const Event_Control_Look& look) {
        // Looking up or down does not change the heading, so only the sideways part counts.
        if (look.InputControl.x != 0) _cameraLeads = true;
    });
}

void CastAligner::OnFrame() {
    if (!isAligning) {
        const PlayerCharacterInputs& inputs = _player->control->characterInputs;
        if (inputs.MoveAxisForward != 0 || inputs.MoveAxisRight != 0) _cameraLeads = false;
        return;
    }

    const float share = Smoothing(kSwingSharpness, Time::Delta());
    _player->characterCamera->TiltDownTowards(kLeastPitch, share);
    // A reference, so that assigning to it below turns the camera itself.
    Vec3& view = _player->characterCamera->PlanarDirection;
    AICharacterInputs standStill;
    if (_cameraLeads) {
        standStill.LookVector = view;
    } else {
        const Quat facing = _player->character->GetTransform().Rotation();
        // Covers only a share of the remaining turn, so the camera swings round instead of
        // jumping.
        view = Slerp(LookRotation(view), facing, share) * kForward;
    }
    _player->characterControl->SetInputs(standStill);
}

}  // namespace Game
