/*
 * Plays the lighthouse's repair scene and shows the lamp lit or dark. On the first frame the
 * stored repair decides the path: a repaired tower is lit and does no more, while a dark one finds
 * the camera and reports itself to the target manager. The scene saves the repair, moves a camera
 * target up the tower, lights the lamp at the top and then gives the camera back to what it
 * followed before. The hold on player and HUD spans the sequence, from its first callback to its
 * completion.
 */
#include "game/missions/LightHouseObject.h"

#include "game/missions/MissionTargetObjectManager.h"
#include "game/player/CharacterCamera.h"
#include "game/player/Player.h"
#include "game/screens/MainGUI.h"
#include "host/render/Material.h"
#include "host/render/ParticleSystem.h"
#include "host/scene/Scene.h"
#include "host/storage/Preferences.h"
#include "host/tween/TransformTweens.h"

namespace Game {
namespace {

using host::Preferences;

constexpr const char* kLitKeyword = "_EMISSION";
// The shares of the length unit that the scene's parts take.
constexpr float kRiseShare = 0.5f;
constexpr float kSwayShare = 0.3f;
constexpr float kLingerShare = 0.5f;

}  // namespace

void LightHouseObject::Describe(host::Fields& field) {
    field.Required("posTargetCamera", _posTargetCamera);
    field.Required("topPoint", _topPoint);
    field.Required("downPoint", downPoint);
    field("durationFollowCamFix", _durationFollowCamFix);
    field("skinMesh", _skinMesh);
    field("particleSystem", _particleSystem);
    field("distance", _distance);
}

bool LightHouseObject::IsRepaired() {
    // Only the key's presence counts, not its value, so a stored 0 still means repaired.
    return Preferences::Has(_lighthouse);
}

void LightHouseObject::ActiveDoneLightHouseFix() {
    // A second start would take the scene's own target for the camera's, and leave the camera on the tower.
    if (!_characterCamera || _sequenceDone.IsPlaying()) return;
    // Saved before the scene starts, so the repair counts even if the sequence never completes.
    DoneSaveData();
    host::Transform& target = *_posTargetCamera;
    target.SetPosition(downPoint->Position());
    target.SetRotation(downPoint->Rotation());
    const float seconds = _durationFollowCamFix;
    // Taken after the target has been put at the down point, so the end lies `_distance` along the
    // world's x axis from there: from x = 4 with the default 10, it is 14.
    const float endX = target.Position().x + _distance;
    const auto moveX = [&target](float x, float duration) {
        return host::TweenValue<float>(
            target, [&target] { return target.Position().x; },
            [&target](float value) {
                // Reads the position afresh and replaces only x, so that the climb in y can run at
                // the same time without being overwritten.
                host::Vec3 position = target.Position();
                position.x = value;
                target.SetPosition(position);
            },
            x, duration);
    };

    // With the default 3 seconds, the climb takes 1.5, the shaking 0.9 and the pause 1.5, which
    // makes 3.9 in all.
    _sequenceDone =
        host::Sequence(*this)
            .AppendCallback([this] {
                _hold.Begin(host::Scene::Find<Player>(), host::Scene::Find<MainGUI>(host::Include::Inactive));
                _characterCamera->ResetCamera();
                // Must be read before the next line replaces it, since EndScene returns the camera
                // to this transform.
                _oldTargetCam = _characterCamera->FollowTransform;
                _characterCamera->SetFollowTransform(*_posTargetCamera);
            })
            .Append(host::TweenPositionY(target, _topPoint->Position().y, seconds * kRiseShare))
            .Join(moveX(endX, seconds * kRiseShare))
            .AppendCallback([this] {
                SetupDoneMission();
                _characterCamera->ShakeCamera();
            })
            .Append(moveX(endX, seconds * kSwayShare).SetEase(host::Ease::InOutBack))
            .AppendCallback([this] { _characterCamera->StopShaking(); })
            .AppendInterval(seconds * kLingerShare);
    _sequenceDone.OnComplete(*this, [this] { EndScene(); });
}

void LightHouseObject::SetupDoneMission() {
    if (_particleSystem) _particleSystem->Play();
    SetLampLit(true);
}

void LightHouseObject::SetupDoingMission() {
    if (_particleSystem) _particleSystem->Stop();
    SetLampLit(false);
}

void LightHouseObject::DoneSaveData() const {
    Preferences::SetInt(_lighthouse, 0);
}

void LightHouseObject::OnFirstFrame() {
    // A tower that is already repaired never gets a camera, so ActiveDoneLightHouseFix returns at
    // once for it.
    if (IsRepaired()) return SetupDoneMission();
    SetupDoingMission();
    _characterCamera = host::Scene::Find<CharacterCamera>();
    if (const auto targets = MissionTargetObjectManager::instance()) targets->SetLightHouseObject(this);
}

void LightHouseObject::SetLampLit(bool lit) {
    if (!_skinMesh) return;
    for (const auto& material : _skinMesh->OwnMaterials()) material->SetKeyword(kLitKeyword, lit);
}

void LightHouseObject::EndScene() {
    // The earlier target may be null; the camera is then reset and the hold ended all the same.
    if (_oldTargetCam) _characterCamera->SetFollowTransform(*_oldTargetCam);
    _characterCamera->ResetCamera();
    _hold.End();
}

}  // namespace Game
