/*
 * Opens a locked gate for its own ticket and plays the unlock scene. ActiveUnlockMap checks the
 * ticket, saves the open state and starts the flight; _sequenceDone moves the camera from the
 * start point to the end point, and on the way starts _sequenceEffectUnlock for the banner.
 * FinishUnlock then hands the camera and the controls back. On later loads OnCreate finds the
 * saved key and shows the gate open without a scene. _key joins these steps: it is both the
 * ticket's id and the preference's name, and ActiveUnlockMap refuses to work while it is empty.
 */
#include "game/missions/ZoneLockMap.h"

#include "game/ads/LogHelper.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/missions/TicketDataSO.h"
#include "game/player/CharacterCamera.h"
#include "game/player/Player.h"
#include "game/screens/MainGUI.h"
#include "game/screens/UINotificationText.h"
#include "host/content/Localization.h"
#include "host/core/Text.h"
#include "host/physics/Collider.h"
#include "host/render/ParticleSystem.h"
#include "host/scene/Scene.h"
#include "host/storage/Preferences.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UiTweens.h"

namespace Game {
namespace {

using host::Vec3;

// The camera's first glide to the barrier, before the part that the scene's unit of time scales.
constexpr float kFlyInSeconds = 2;
constexpr Vec3 kCameraAngles{0, 90, 0};
constexpr Vec3 kCameraEndAngles{15, 90, 0};
// The banner grows in from a flat line, and then the lock swells away while the ring spins out past it.
constexpr Vec3 kBannerStartScale{0.9f, 0, 1};
constexpr float kLockEndScale = 2;
constexpr float kRingEndScale = 3;
constexpr float kRingTurn = 720;

// What the gate says in the current language, with the island's name where the translation puts it.
std::string Announcement(std::string_view term, const TicketDataSO& ticket) {
    return host::ReplaceAll(host::Localization::Translate(term), "{ISLAND}", ticket.ticketLocationName.Text());
}

}  // namespace

void ZoneLockMap::Describe(host::Fields& field) {
    field("ticketDataSOUnlock", _ticketDataSOUnlock);
    field("posTargetCamera", _posTargetCamera);
    field("startPoint", _startPoint);
    field("endPoint", _endPoint);
    field("particleSystem", _particleSystem);
    field("collider", _collider);
    field("durationFollowCamFix", _durationFollowCamFix);
    field("durationAppearUI", _durationAppearUI);
    field("canvasEffectUnlock", _canvasEffectUnlock);
    field("canvasGroupNote", _canvasGroupNote);
    field("rootTransform", _rootTransform);
    field("imageLock", _imageLock);
    field("imageRingUnlock", _imageRingUnlock);
    field("textUnlockNewIsland", _textUnlockNewIsland);
    field("mainGUI", _mainGUI);
    field("player", _player);
    field.Action("UnlockMapTest", this, &ZoneLockMap::UnlockMapTest);
}

void ZoneLockMap::ActiveUnlockMap(const TicketDataSO& ticketDataSOUnlockInput) {
    // A non-empty _key also proves that _ticketDataSOUnlock is set, which the announcements later
    // rely on without a check.
    if (_key.empty() || ticketDataSOUnlockInput.ticketID != _key || CheckMapUnlocked()) return;
    // Saved before the scene starts, so the gate is open on the next load even if the flight is
    // cut short or finds no camera.
    DoneSaveData();
    UnlockMap();
}

bool ZoneLockMap::CheckMapUnlocked() const {
    return host::Preferences::Has(_key);
}

void ZoneLockMap::DoneSaveData() {
    // The key's presence is what counts: CheckMapUnlocked never reads the value, so 0 means open
    // too.
    host::Preferences::SetInt(_key, 0);
    LogHelper::LogEventUnlockMap(_key);
}

// Takes the normal path, so it writes the real save, and does nothing on a gate that is already
// open.
void ZoneLockMap::UnlockMapTest() {
    if (_ticketDataSOUnlock) ActiveUnlockMap(*_ticketDataSOUnlock);
}

void ZoneLockMap::HideUI() {
    if (!_mainGUI || !_player) return;
    _hold.Begin(_player, _mainGUI);
}

// What the scene took comes back as the player's state wants it: a player at the helm gets the boat pad, not the
// joystick.
void ZoneLockMap::ShowUI() {
    if (!_mainGUI || !_player) return;
    _hold.End();
}

void ZoneLockMap::EnableUI(bool enable) {
    if (_canvasEffectUnlock) _canvasEffectUnlock->SetActive(enable);
}

void ZoneLockMap::SetAlphaCanvasGroup(float alpha) {
    _canvasGroupNote->SetAlpha(alpha);
}

void ZoneLockMap::SetAlphaImage(host::Image& image, float alpha) {
    image.SetAlpha(alpha);
}

void ZoneLockMap::OnCreate() {
    _key = _ticketDataSOUnlock ? _ticketDataSOUnlock->ticketID : "";
    // Without an id the gate keeps the look it has in the scene and is not registered with the
    // manager.
    if (_key.empty()) return host::Log::Warning("CHECK AGAIN ZONE LOCK MAP ID UNLOCK{}", Label());
    const bool isOpen = CheckMapUnlocked();
    ShowLook(isOpen);
    // Only a closed gate looks up the camera and registers itself; UnlockMap returns at once
    // without that camera.
    if (!isOpen) {
        _characterCamera = host::Scene::Find<CharacterCamera>();
        if (const auto manager = MissionTargetObjectManager::instance()) manager->SetZoneLockMap(this);
    }
    if (!_mainGUI) _mainGUI = host::Scene::Find<MainGUI>();
    if (!_player) _player = host::Scene::Find<Player>();
}

void ZoneLockMap::OnDestroy() {
    // The sequences' callbacks capture this, so none may run once the gate is gone.
    _sequenceDone.Kill();
    _sequenceEffectUnlock.Kill();
}

void ZoneLockMap::ShowLook(bool open) {
    if (_particleSystem) open ? _particleSystem->Stop() : _particleSystem->Play();
    if (_collider) _collider->SetEnabled(!open);
}

void ZoneLockMap::UnlockMap() {
    if (!_characterCamera) return;
    CharacterCamera& camera = *_characterCamera;
    host::Transform& view = camera.GetTransform();
    const float half = _durationFollowCamFix * 0.5f;
    // This transform is both the first goal of the flight and what the camera follows, so it moves
    // to the start point before flyTo reads it.
    _posTargetCamera->SetPosition(_startPoint->Position());
    const Vec3 flyTo = _posTargetCamera->Position();
    const Vec3 barrier = _collider ? _collider->GetTransform().Position() : _endPoint->Position();

    _sequenceDone.Kill();
    _sequenceDone = host::Sequence(*this);
    _sequenceDone.AppendCallback([this, &camera, &view] {
        camera.ResetCamera();
        // Kept for FinishUnlock, and read before the next call replaces it.
        _oldTargetCam = camera.FollowTransform;
        camera.SetFollowTransform(*_posTargetCamera);
        const Vec3 at = view.Position();
        // Only the height jumps; x and z stay, so the glide that follows runs level.
        view.SetPosition({at.x, _posTargetCamera->Position().y, at.z});
        view.SetLocalEulerAngles(kCameraAngles);
        camera.IgnoreCameraControl(true);
        ShowLook(true);
        HideUI();
    });
    _sequenceDone.Append(host::TweenPosition(view, flyTo, kFlyInSeconds));
    _sequenceDone.AppendCallback([this] { EffectUnlockUI(); });
    // This move and the two joined to it share half of the scene's time, and the interval after
    // them takes the other half. With the default 5 that is 2.5 + 2.5 seconds, or 7 with the first
    // glide of 2.
    _sequenceDone.Append(host::TweenPosition(view, _endPoint->Position(), half));
    _sequenceDone.Join(host::TweenEulerAngles(view, kCameraEndAngles, half, host::Space::Local));
    _sequenceDone.Join(host::TweenLookAt(view, barrier, half));
    _sequenceDone.AppendCallback([&camera] {
        camera.ShakeCamera();
        camera.StopShaking();
    });
    _sequenceDone.AppendInterval(half);
    _sequenceDone.OnComplete(*this, [this] { FinishUnlock(); });
}

void ZoneLockMap::FinishUnlock() {
    CharacterCamera& camera = *_characterCamera;
    camera.IgnoreCameraControl(false);
    if (_oldTargetCam) camera.SetFollowTransform(*_oldTargetCam);
    camera.ResetCamera();
    ShowUI();
    UINotificationText::Push(Announcement("island_unlockedToast", *_ticketDataSOUnlock));
}

// Without the canvas no banner is shown; with it, the text, note group, root, lock and ring must
// be set as well, as they are used unchecked.
void ZoneLockMap::EffectUnlockUI() {
    if (!_canvasEffectUnlock) return;
    const float appear = _durationAppearUI;
    _sequenceEffectUnlock.Kill();
    _textUnlockNewIsland->SetText(Announcement("island_unlocked", *_ticketDataSOUnlock));
    EnableUI(true);
    // Sets the start of each value that the sequence animates, as only the note's alpha states its
    // own start with From.
    SetAlphaCanvasGroup(0);
    _rootTransform->SetLocalScale(kBannerStartScale);
    _imageLock->GetTransform().SetLocalScale(Vec3(1));
    _imageRingUnlock->GetTransform().SetLocalScale(Vec3(0));
    _imageRingUnlock->GetTransform().SetLocalEulerAngles(Vec3(0));
    SetAlphaImage(*_imageLock, 1);
    SetAlphaImage(*_imageRingUnlock, 1);

    host::Transform& lock = _imageLock->GetTransform();
    host::Transform& ring = _imageRingUnlock->GetTransform();
    _sequenceEffectUnlock = host::Sequence(*this);
    _sequenceEffectUnlock.Append(host::TweenScale(*_rootTransform, Vec3(1), appear).SetEase(host::Ease::OutBack));
    _sequenceEffectUnlock.Join(host::TweenAlpha(*_canvasGroupNote, 1, appear).From(0));
    _sequenceEffectUnlock.Append(host::TweenScale(lock, Vec3(kLockEndScale), appear));
    _sequenceEffectUnlock.Join(host::TweenAlpha(*_imageLock, 0, appear));
    _sequenceEffectUnlock.Join(host::TweenScale(ring, Vec3(kRingEndScale), appear));
    // 720 degrees is two full turns, which end at the angle where they began; Beyond360 makes the
    // ring travel them instead of taking the shortest way.
    _sequenceEffectUnlock.Join(
        host::TweenEulerAngles(ring, {0, 0, kRingTurn}, appear, host::Space::Local, host::RotateMode::Beyond360));
    _sequenceEffectUnlock.Join(host::TweenAlpha(*_imageRingUnlock, 0, appear));
    // The banner and the lock have used two appear times, and the wait leaves out a third, so the
    // canvas goes off one appear time before the flight ends. With the defaults 5 and 1 the wait
    // is 2, and the banner lasts 1 + 1 + 2 = 4 of the 5 seconds.
    _sequenceEffectUnlock.AppendInterval(_durationFollowCamFix - 3 * appear);
    _sequenceEffectUnlock.AppendCallback([this] { EnableUI(false); });
}

}  // namespace Game
