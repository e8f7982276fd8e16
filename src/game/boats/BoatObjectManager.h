#pragma once

#include "game/data/Fwd.h"
#include "host/scene/Transform.h"
#include "host/tween/Tween.h"

namespace host {
class RigidBody;
}

namespace Game {

class BoatController;
class BoatManager;
class CharacterControl;

// A placed boat: it grows into view, lies parked or carries its driver, and goes when it has long been left far behind.
class BoatObjectManager : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void Init(BoatManager& service, std::shared_ptr<BoatData> record);
    void TakeDriver(host::SceneObject& driver);
    void LetDriverGo(host::SceneObject& driver);
    // Asks the service to remove it.
    void AutoDestroyTimeOut();
    // For the service.
    void Remove();

    host::Ref<BoatManager> GetBoatManager() const { return _boatManager; }
    host::Ref<BoatController> GetBoatController() const { return _boatController; }
    host::Ref<host::Transform> GetCameraPosFollow() const { return _driverSeatPos; }
    bool CheckBoatDriving() const { return _boatDriving; }
    // Until then it takes no driver, who would grow with it.
    bool HasAppeared() const { return _characterControl && !_growth.IsAlive(); }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void SetParked(bool parked);
    void ShowIndicator(bool show);
    void Seat(host::SceneObject& driver) const;
    host::Routine WatchDistance();

    host::Ref<BoatController> _boatController;
    host::Ref<host::Transform> _driverSeatPos;
    host::Ref<host::RigidBody> _rigidbody;
    // The hull while it is driven; and, while it is parked, what the player finds it by and stands on.
    host::Ref<host::Collider> _colliderBoat;
    host::Ref<host::Collider> _sphereCollider;
    host::Ref<host::SceneObject> _meshColiderObject;
    float _durationAutoDestroy = 60;
    float _distanceStartCheckDestroyBoat = 30;

    host::Ref<BoatManager> _boatManager;
    host::Ref<CharacterControl> _characterControl;
    host::Ref<host::Transform> _parentPlayerPos;
    bool _boatDriving = false;
    host::Tween _growth;
};

}  // namespace Game
