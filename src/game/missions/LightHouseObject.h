#pragma once

#include "game/missions/CutsceneHold.h"
#include "host/scene/Component.h"
#include "host/tween/Sequence.h"

namespace host {
class ParticleSystem;
class Renderer;
}  // namespace host

namespace Game {

class CharacterCamera;

// The harbour's lighthouse: dark until the story has it repaired, in a short scene in which the camera climbs the
// tower as the lamp lights up. It remembers the repair in the preferences.
class LightHouseObject : public host::Component {
public:
    // The preference that says the lamp is lit.
    static constexpr const char* _lighthouse = "lightHouseMission";

    // posTargetCamera, topPoint, downPoint, durationFollowCamFix, skinMesh, particleSystem, distance
    void Describe(host::Fields& field) override;

    // The repair scene. Nothing happens without a camera, or while the scene plays.
    void ActiveDoneLightHouseFix();
    // The lit look, and the dark one.
    void SetupDoneMission();
    void SetupDoingMission();
    void DoneSaveData() const;

    static bool IsRepaired();
    bool IsScenePlaying() const { return _sequenceDone.IsPlaying(); }

private:
    void OnFirstFrame() override;
    void SetLampLit(bool lit);
    void EndScene();

    host::Ref<host::Transform> _posTargetCamera;
    host::Ref<host::Transform> _topPoint;
    host::Ref<host::Transform> downPoint;
    // The scene lasts 1.3 times this.
    float _durationFollowCamFix = 3;
    host::Ref<host::Renderer> _skinMesh;
    host::Ref<host::ParticleSystem> _particleSystem;
    // How far the camera's target travels sideways, in metres.
    float _distance = 10;

    host::Ref<host::Transform> _oldTargetCam;
    host::Ref<CharacterCamera> _characterCamera;
    host::Sequence _sequenceDone;
    // The HUD and the controls make way while the camera is on the tower.
    CutsceneHold _hold;
};

}  // namespace Game
