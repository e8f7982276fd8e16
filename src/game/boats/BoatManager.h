#pragma once

#include "game/data/Fwd.h"
#include "host/scene/Transform.h"

namespace Game {

class BoatControllerUI;
class BoatObjectManager;
class BoatZoneSpawn;
class CharacterCamera;
class UIBoatInteract;

// The boat service: it places the player's one boat, offers it for boarding, and runs the pad and the camera meanwhile.
class BoatManager : public host::Component {
public:
    using Action = std::function<void()>;

    void Describe(host::Fields& field) override;

    // Replaces a parked boat. Refuses with a toast during a drive, or if there is no room.
    void CreateBoat(host::Ref<host::Transform> player, const std::shared_ptr<BoatData>& record);
    void DestroyCurrentBoat();

    // Shows the drive button. The actions belong to `playerObject`.
    void InitButtonDriveAction(host::SceneObject& playerObject, Action actionStartDrive, Action actStatePlayerCancel,
                               Action actionCancelDrive);
    void HideButtonDriveBoat();
    void StartDriveBoat(host::SceneObject& playerObject);
    // Harmless when nobody is driving.
    void CancelDriveBoat(host::SceneObject& playerObject);
    void TurnUIControlBoat(bool on);

    // Swings the camera behind a moving boat once the player has left the view alone for a while.
    void FollowWithCamera();

    host::Ref<BoatObjectManager> CurrentBoat() const { return _boatObjectManager; }

private:
    void OnFirstFrame() override;
    void WirePad();
    bool IsDriving() const;

    std::shared_ptr<host::Template> _boatInteractUIPrefab;
    host::Ref<BoatControllerUI> _boatControllerUI;
    host::Ref<BoatZoneSpawn> _boatZoneSpawn;
    host::Ref<CharacterCamera> _cameraCharacter;
    float _offsetAutoRotateCamera = 2;
    float _durationResetCamera = 3;

    host::Ref<BoatObjectManager> _boatObjectManager;
    host::Ref<UIBoatInteract> _uIBoatInteractCurrent;
    Action _actStatePlayerCancel;
    Action _actionCancelDrive;

    host::Vec3 _cameraLookInput;
    float _time = 0;
    bool _camFollowing = false;
};

}  // namespace Game
