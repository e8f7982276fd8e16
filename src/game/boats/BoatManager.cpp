/*
 * Carries one boat from placing through boarding and driving to removal. CreateBoat places it; a
 * later InitButtonDriveAction puts up the drive button, whose click runs the player's start action
 * and then StartDriveBoat. That shows the pad and the leave button, and CancelDriveBoat undoes it.
 * The boat's own driving flag decides what is allowed: no new boat during a drive, no pad input
 * outside one. The boat calls FollowWithCamera at its late frames while its seat is taken.
 */
#include "game/boats/BoatManager.h"

#include "game/boats/BoatController.h"
#include "game/boats/BoatControllerUI.h"
#include "game/boats/BoatObjectManager.h"
#include "game/boats/BoatZoneSpawn.h"
#include "game/boats/UIBoatInteract.h"
#include "game/data/BoatData.h"
#include "game/data/Events.h"
#include "game/player/CharacterCamera.h"
#include "game/screens/MainGUI.h"
#include "game/screens/UINotificationText.h"
#include "host/scene/Scene.h"

namespace Game {

using host::Log;

void BoatManager::Describe(host::Fields& field) {
    field.Required("boatInteractUIPrefab", _boatInteractUIPrefab);
    field("boatControllerUI", _boatControllerUI);
    field("boatZoneSpawn", _boatZoneSpawn);
    field("cameraCharacter", _cameraCharacter);
    field("offsetAutoRotateCamera", _offsetAutoRotateCamera);
    field("durationResetCamera", _durationResetCamera);
}

void BoatManager::CreateBoat(host::Ref<host::Transform> player, const std::shared_ptr<BoatData>& record) {
    if (!record) return Log::Error("this boat equipt Null");
    if (IsDriving()) {
        Log::Warning("driving can not spawn new boat");
        return UINotificationText::Push("You're driving! Can't spawn a new boat.");
    }
    // The old boat goes before the search for water, so a search that finds none leaves the player
    // without a boat.
    DestroyCurrentBoat();

    if (!_boatZoneSpawn->CheckHavePosCreateBoat(player)) {
        Log::Info("No point can spawn boat");
        return UINotificationText::Push("No water nearby! Try another spot.");
    }
    if (const auto& boat = record->boatObjectManagerPrefab) {
        _boatObjectManager = boat->Instantiate(_boatZoneSpawn->PickPoint(), player->Rotation(), GetTransform())
                                 .GetComponent<BoatObjectManager>();
    }
    // DestroyCurrentBoat left this null, so it is still null here if the record has no prefab or
    // the prefab no BoatObjectManager.
    if (!_boatObjectManager) return Log::Error("Boat instan null {}", Name());

    if (const auto pad = _boatControllerUI) {
        _boatObjectManager->GetBoatController()->InitBoatControllUI(
            *pad, [pad](const std::string& text) { pad->ShowVelocity(text); });
    }
    _boatObjectManager->Init(*this, record);
}

void BoatManager::DestroyCurrentBoat() {
    if (!_boatObjectManager) return;
    if (_uIBoatInteractCurrent) _uIBoatInteractCurrent->HideLeaveButton();
    HideButtonDriveBoat();
    // The reference is emptied before the boat is removed, so IsDriving() and CurrentBoat() at
    // once report no boat.
    std::exchange(_boatObjectManager, nullptr)->Remove();
}

void BoatManager::InitButtonDriveAction(host::SceneObject& playerObject, Action actionStartDrive,
                                        Action actStatePlayerCancel, Action actionCancelDrive) {
    // Stored because they run only when the drive ends; the start action goes into the button
    // itself.
    _actStatePlayerCancel = std::move(actStatePlayerCancel);
    _actionCancelDrive = std::move(actionCancelDrive);
    if (!_uIBoatInteractCurrent) return;
    _uIBoatInteractCurrent->ShowDriveButton(playerObject, [this, &playerObject, actionStartDrive] {
        // The start action comes first: it switches the player's motor off before TakeDriver seats
        // the body.
        actionStartDrive();
        StartDriveBoat(playerObject);
    });
}

void BoatManager::HideButtonDriveBoat() {
    if (_uIBoatInteractCurrent) _uIBoatInteractCurrent->HideDriveButton();
}

void BoatManager::StartDriveBoat(host::SceneObject& playerObject) {
    TurnUIControlBoat(true);
    HideButtonDriveBoat();
    _boatObjectManager->TakeDriver(playerObject);
    _uIBoatInteractCurrent->ShowLeaveButton(playerObject, [this, &playerObject] {
        // The leave button runs this action; a direct CancelDriveBoat call ends the drive without
        // it.
        _actStatePlayerCancel();
        CancelDriveBoat(playerObject);
    });
}

void BoatManager::CancelDriveBoat(host::SceneObject& playerObject) {
    // LetDriverGo clears the driving flag, so a second call stops here and the cancel action runs
    // once per drive.
    if (!IsDriving()) return;
    _actionCancelDrive();
    TurnUIControlBoat(false);
    _boatObjectManager->LetDriverGo(playerObject);
    _uIBoatInteractCurrent->HideLeaveButton();
}

void BoatManager::TurnUIControlBoat(bool on) {
    if (_boatControllerUI) _boatControllerUI->Show(on);
}

void BoatManager::FollowWithCamera() {
    // A boat at rest also halts the countdown, so time gathered before a stop still counts when it
    // moves on.
    if (!_boatObjectManager || _boatObjectManager->GetBoatController()->GetVelocCurrent() == 0) return;
    // With the default 3 seconds, look input at second 2 puts the count back to 0, and three
    // further moving seconds without input turn following on. It stays on until the next look
    // input.
    if (!host::IsZero(_cameraLookInput)) {
        _camFollowing = false;
        _time = 0;
    } else if (_time >= _durationResetCamera) {
        Log::Info("reset camera");
        _camFollowing = true;
        _time = 0;
    } else if (_camFollowing) {
        _cameraCharacter->UpdateFollowBoatObject(_offsetAutoRotateCamera);
    } else {
        _time += host::Time::Delta();
    }
}

void BoatManager::OnFirstFrame() {
    WirePad();
    Kivro::StaticBus<Event_Control_Look>::Subscribe(
        *this, [this](const Event_Control_Look& look) { _cameraLookInput = look.InputControl; });

    const auto hud = host::Scene::Find<MainGUI>();
    if (!hud) return Log::Error("main gui null {}", Name());
    _uIBoatInteractCurrent = _boatInteractUIPrefab->Instantiate(hud->GetTransform()).GetComponent<UIBoatInteract>();
}

void BoatManager::WirePad() {
    if (!_boatControllerUI) return Log::Error("{} boatUI null", Name());
    // A finger that is still on the pad when the drive ends leaves it afterwards, which must not put the boat in gear.
    const auto whileDriving = [this](void (BoatController::*control)(float)) {
        return [this, control](float change) {
            // Looks the boat up at each touch, so wiring once also serves the boats placed later.
            if (IsDriving()) std::invoke(control, *_boatObjectManager->GetBoatController(), change);
        };
    };
    _boatControllerUI->UISetupMoveRIGHT(*this, whileDriving(&BoatController::ControlInputRightLeft));
    _boatControllerUI->UISetupMoveLEFT(*this, whileDriving(&BoatController::ControlInputRightLeft));
    _boatControllerUI->UISetupMoveFORWARD(*this, whileDriving(&BoatController::ControlInputForwardBack));
    _boatControllerUI->UISetupMoveBACK(*this, whileDriving(&BoatController::ControlInputForwardBack));
    Log::Info("Done Init UI boat");
}

bool BoatManager::IsDriving() const {
    return _boatObjectManager && _boatObjectManager->CheckBoatDriving();
}

}  // namespace Game
