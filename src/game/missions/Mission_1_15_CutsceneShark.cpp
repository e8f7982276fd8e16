/*
 * Plays a timed scene in which a holder transform is carried through one jump with the shark's
 * model as its child. ActiveCuscene builds a sequence that runs Begin, shakes the camera, moves
 * the holder, removes the shark, waits and calls Finish. Beside it, FollowLeap sets off the
 * splashes on the jump's updates, and the RotateShark routine turns the holder along its path.
 * Begin and Finish are a pair: the hold and the camera control taken by the first are given back
 * by the second.
 */
#include "game/missions/Mission_1_15_CutsceneShark.h"

#include "game/data/FactorySFX.h"
#include "game/data/FishData.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/player/CharacterCamera.h"
#include "game/player/Player.h"
#include "game/screens/MainGUI.h"
#include "game/screens/UINotificationText.h"
#include "host/anim/Animator.h"
#include "host/physics/RigidBody.h"
#include "host/render/ParticleSystem.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"
#include "host/tween/Sequence.h"
#include "host/tween/TransformTweens.h"
#include "kivro/audio/AudioManager.h"

using namespace host;

namespace Game {

namespace {

// A holder that has moved less than this since the last frame keeps its heading.
constexpr float kLeastStep = 0.00001f;
// Compared with the squared length of a direction that is either zero or of length 1, so it only
// has to tell 0 from 1.
constexpr float kLeastTurn = 0.001f;
constexpr float kPauseAfterLeap = 1;

}  // namespace

void Mission_1_15_CutsceneShark::Describe(Fields& field) {
    field.Required("fishDataShark", _fishDataShark);
    field("effectJump", _effectJump);
    field("effectFall", _effectFall);
    field.Required("posCreateShark", _posCreateShark);
    field.Required("posCameraFollow", _posCameraFollow);
    field.Required("startPosEffect", _startPosEffect);
    field.Required("endPosEffect", _endPosEffect);
    field("hightJump", _hightJump);
    field("durationFollowCam", _durationFollowCam);
    field("distanceCheckShowEffect", _distanceCheckShowEffect);
    field("modelAngles", _modelAngles);
    field("cameraAngles", _cameraAngles);
    field("toast", _toast);
    field("player", _player);
}

void Mission_1_15_CutsceneShark::OnFirstFrame() {
    _characterCamera = Scene::Find<CharacterCamera>();
    // The HUD may be switched off at this moment, so the search takes in inactive objects too.
    _mainGUI = Scene::Find<MainGUI>(Include::Inactive);
    // A player given through the fields is kept; the search only fills a gap.
    if (!_player) _player = Scene::Find<Player>();
    // Enters itself with the manager, where MissionShark() hands it out to whoever wants to start
    // the scene.
    if (const Ref<MissionTargetObjectManager> targets = MissionTargetObjectManager::instance()) {
        targets->SetMissionShark(this);
    }
}

void Mission_1_15_CutsceneShark::OnDestroy() {
    // The routine loops without an end of its own, so it has to be stopped from outside.
    _rotateRoutine.Stop();
    _sequenceDone.Kill();
}

// A second play while one runs is ignored: it would take the fixed point for the camera's own target, and leave the
// camera there.
void Mission_1_15_CutsceneShark::ActiveCuscene() {
    if (IsPlaying()) return;
    // The scene may be asked for before the first frame has looked for the camera, so an empty
    // reference gets one more search before the call gives up.
    if (!_characterCamera) _characterCamera = Scene::Find<CharacterCamera>();
    if (!_characterCamera) return;
    // Both flags go back to false, or a second showing would have no splashes.
    _jumped = _falled = false;
    // The sequence removes its own shark, but CreateShark is public and may have left one from a
    // call outside a play.
    if (_sharkObjectTemp) _sharkObjectTemp->Destroy();
    RestartRoutine(_rotateRoutine, RotateShark());
    // A finished play leaves the holder at _endPosEffect, so it goes back to the start before the
    // next leap.
    _posCreateShark->SetPosition(_startPosEffect->Position());
    _posCreateShark->SetRotation(_startPosEffect->Rotation());

    // The leap takes half of _durationFollowCam: with the default 6 it lasts 3, the pause adds 1,
    // and Finish comes about 4 after the start.
    const float leap = _durationFollowCam * 0.5f;
    _sequenceDone = Sequence(*this)
                        .AppendCallback([this] { Begin(); })
                        .AppendCallback([this] { _characterCamera->ShakeCamera(); })
                        .Append(TweenJump(*_posCreateShark, _endPosEffect->Position(), _hightJump, 1, leap)
                                    .OnUpdate(*this, [this] { FollowLeap(); }))
                        .AppendCallback([this] {
                            _characterCamera->StopShaking();
                            if (_sharkObjectTemp) _sharkObjectTemp->Destroy();
                        })
                        .AppendInterval(kPauseAfterLeap)
                        .OnComplete(*this, [this] { Finish(); });
}

// The HUD, the controls and the rod make way, and the camera looks on from its fixed point.
void Mission_1_15_CutsceneShark::Begin() {
    _hold.Begin(_player, _mainGUI);
    CharacterCamera& camera = *_characterCamera;
    camera.ResetCamera();
    // The present target is saved before SetFollowTransform replaces it, so that Finish can put it
    // back.
    _oldTargetCam = camera.FollowTransform;
    camera.SetFollowTransform(*_posCameraFollow);
    camera.IgnoreCameraControl(true);
    // Place and angles are set outright, so the view starts at the fixed point instead of
    // travelling there.
    camera.GetTransform().SetPosition(_posCameraFollow->Position());
    camera.GetTransform().SetLocalEulerAngles(_cameraAngles);
    CreateShark();
}

// Each splash plays once, as the shark passes close to where it breaks the water.
void Mission_1_15_CutsceneShark::FollowLeap() {
    const Vec3 shark = _posCreateShark->Position();
    // The fall is looked for only after the jump splash has played, and never in the same update,
    // so a shark close to both points sets off one splash at a time.
    if (!_jumped) {
        // The comparison is strict: with the default 5, a shark 4.9 away sets off the splash and
        // one exactly 5 away does not. The flag then keeps later updates within that range quiet.
        if (_effectJump && glm::distance(shark, _effectJump->GetTransform().Position()) < _distanceCheckShowEffect) {
            _jumped = true;
            PlaySoundEffect();
            PlayEffectJump();
        }
    } else if (!_falled && _effectFall &&
               glm::distance(shark, _effectFall->GetTransform().Position()) < _distanceCheckShowEffect) {
        _falled = true;
        PlaySoundEffect();
        PlayEffectFall();
    }
}

void Mission_1_15_CutsceneShark::Finish() {
    _hold.End();
    CharacterCamera& camera = *_characterCamera;
    camera.IgnoreCameraControl(false);
    // Nothing is put back when the camera had no target before the scene.
    if (_oldTargetCam) camera.SetFollowTransform(*_oldTargetCam);
    camera.ResetCamera();
    UINotificationText::Push(_toast.Text());
}

void Mission_1_15_CutsceneShark::CreateShark() {
    _posCreateShark->SetPosition(_startPosEffect->Position());
    // Without a model the camera work, the splashes and the toast still run, because they depend
    // on the holder and not on the shark.
    if (!_fishDataShark || !_fishDataShark->model) return;
    SceneObject& shark = _fishDataShark->model->Instantiate(*_posCreateShark);
    _sharkObjectTemp = shark;
    // A kinematic body is not moved by gravity or forces, so the model stays with the holder that
    // the tween carries.
    if (const Ref<RigidBody> body = shark.GetComponent<RigidBody>()) body->SetKinematic(true);
    shark.GetTransform().SetPosition(_startPosEffect->Position());
    shark.GetTransform().SetLocalEulerAngles(_modelAngles);
    // The animator is looked for on the first child only; a model without one simply keeps its
    // pose.
    if (shark.GetTransform().ChildCount() > 0) {
        if (const auto animator = shark.GetTransform().Child(0).GetComponent<Animator>()) animator->Play("Swim");
    }
}

void Mission_1_15_CutsceneShark::PlayEffectJump() {
    if (_effectJump) _effectJump->Play();
}

void Mission_1_15_CutsceneShark::PlayEffectFall() {
    if (_effectFall) _effectFall->Play();
}

void Mission_1_15_CutsceneShark::PlaySoundEffect() {
    Kivro::AudioManager::Play(FactorySFX::waterDetect(), false, GetTransform());
}

// The shark faces the way it moves, nose up as it rises and down as it falls.
Routine Mission_1_15_CutsceneShark::RotateShark() {
    Vec3 last = _startPosEffect->Position();
    while (true) {
        const Vec3 position = _posCreateShark->Position();
        const Vec3 step = position - last;
        // A step of zero length cannot be normalized, as that would divide by zero, so a still
        // holder gets a zero direction instead. A step of (0, 3, 4) has length 5 and gives (0,
        // 0.6, 0.8), which points the nose up and forward.
        const Vec3 direction = glm::length(step) > kLeastStep ? glm::normalize(step) : Vec3();
        if (glm::dot(direction, direction) > kLeastTurn) _posCreateShark->SetRotation(LookRotation(direction));
        // Kept for the next frame, so each step covers one frame's movement and not the whole way
        // from the start.
        last = position;
        if (_characterCamera) _characterCamera->UpdateWithInput(Time::Delta(), 0, {});
        co_await NextFrame();
    }
}

}  // namespace Game
