#pragma once

#include "game/missions/CutsceneHold.h"
#include "host/content/Phrase.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class ParticleSystem;
}

namespace Game {

class CharacterCamera;
class FishData;
class MainGUI;
class Player;

// The scene in which the great shark leaps out of the sea before a fixed camera, with a splash as it leaves the water
// and another as it falls back, and the player swears to catch it.
class Mission_1_15_CutsceneShark : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Does nothing without a follow camera.
    void ActiveCuscene();
    void CreateShark();
    void PlayEffectJump();
    void PlayEffectFall();
    void PlaySoundEffect();

    bool IsPlaying() const { return _sequenceDone.IsAlive(); }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void Begin();
    void FollowLeap();
    void Finish();
    host::Routine RotateShark();

    std::shared_ptr<FishData> _fishDataShark;
    host::Ref<host::ParticleSystem> _effectJump;
    host::Ref<host::ParticleSystem> _effectFall;
    host::Ref<host::Transform> _posCreateShark;
    host::Ref<host::Transform> _posCameraFollow;
    host::Ref<host::Transform> _startPosEffect;
    host::Ref<host::Transform> _endPosEffect;
    float _hightJump = 10;
    float _durationFollowCam = 6;
    float _distanceCheckShowEffect = 5;
    // Turns the species' model to face along the holder's forward axis.
    host::Vec3 _modelAngles{0, 180, 0};
    // The camera's angles at its fixed point.
    host::Vec3 _cameraAngles{0, 180, 0};
    // What the player says at the end.
    host::Phrase _toast{"There it is! That shark's mine!"};

    host::Ref<host::Transform> _oldTargetCam;
    host::Ref<CharacterCamera> _characterCamera;
    host::Tween _sequenceDone;
    host::Ref<host::SceneObject> _sharkObjectTemp;
    host::RoutineHandle _rotateRoutine;
    bool _jumped = false;
    bool _falled = false;
    host::Ref<MainGUI> _mainGUI;
    host::Ref<Player> _player;
    CutsceneHold _hold;
};

}  // namespace Game
