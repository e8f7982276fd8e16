/*
 * Reads touch controls or keys and mouse, and feeds them to the body and the camera. OnFrame fills
 * characterInputs and passes them to the CharacterControl; OnLateFrame then turns the camera.
 * Pointer events arrive in between and only store look and jump values, which the frame methods
 * pick up. OnFirstFrame must have run first, as it finds the Player and binds the events.
 */
#include "game/player/PlayerControl.h"

#include "game/data/Events.h"
#include "game/player/Character.h"
#include "game/player/CharacterCamera.h"
#include "game/player/CharacterControl.h"
#include "game/player/Player.h"
#include "game/player/PlayerGUI.h"
#include "game/screens/UIPointerClick.h"
#include "game/screens/UIPointerDrag.h"
#include "host/core/Screen.h"
#include "host/input/Input.h"
#include "host/physics/CharacterMotor.h"
#include "host/ui/Joystick.h"

namespace Game {
namespace {

using host::Input;
using host::Vec2;

constexpr float kRunSpeed = 10;
constexpr float kVerticalLookShare = 0.5f;
constexpr float kMouseLookScale = 0.02f;

}  // namespace

void PlayerControl::Describe(host::Fields& field) {
    field("canMove", canMove);
    field("lookSensitive", _lookSensitive);
}

void PlayerControl::OnFirstFrame() {
    _useMobileControl = true;
    _player = GetComponent<Player>();
    characterInputs = {};

    CharacterCamera& camera = *_player->characterCamera;
    camera.SetFollowTransform(*_player->characterControl->CameraFollowPoint);
    // The body's own colliders are listed so that the camera does not treat them as obstacles. The
    // list is taken once, so a collider added to the body later is not in it.
    camera.IgnoredColliders = _player->character->GetComponentsInChildren<host::Collider>();

    const PlayerGUI& gui = *_player->playerGUI;
    gui.look()->eventDrag.Add(this, &PlayerControl::UILook_EventDrag);
    gui.look()->eventDragEnd.Add(this, &PlayerControl::UILook_EventDragEnd);
    gui.jumpButton()->eventDown.Add(this, &PlayerControl::UIAction_EventDown);
    gui.jumpButton()->eventUp.Add(this, &PlayerControl::UIAction_EventUp);
}

void PlayerControl::OnFrame() {
    _useMobileControl ? ReadTouchControls() : ReadKeysAndMouse();
    // The camera's rotation goes in with the axes, so the body can take forward and right relative
    // to the view.
    characterInputs.CameraRotation = _player->characterCamera->GetTransform().Rotation();

    CharacterControl& body = *_player->characterControl;
    // The zero speed is what stops a locked body: SetInputs is skipped below, so the last axes
    // would otherwise keep it walking.
    body.MaxStableMoveSpeed = canMove ? kRunSpeed : 0;
    if (canMove) body.SetInputs(characterInputs);
}

void PlayerControl::OnLateFrame() {
    TurnCameraWithGround();
    _player->characterCamera->UpdateWithInput(host::Time::Delta(), -Input::Axis("Mouse ScrollWheel"),
                                              {TakeLookInput(), 0});
}

void PlayerControl::UILook_EventDrag(const host::PointerEvent& event) {
    // Dividing by the DPI makes the same finger travel turn the camera equally on dense and coarse
    // screens. With a sensitivity of 20, a drag of 100 pixels each way at 200 DPI gives 10 across
    // and 5 up.
    SetLookInput(event.delta * Vec2(1, kVerticalLookShare) * _lookSensitive / host::Screen::Dpi());
}

void PlayerControl::SetLookInput(Vec2 look) {
    _inputLook = look;
    Kivro::StaticBus<Event_Control_Look>::Post({look.x, look.y, 0});
}

void PlayerControl::ReadTouchControls() {
    const host::Joystick& joystick = *_player->playerGUI->joystick();
    characterInputs.MoveAxisForward = joystick.Vertical();
    characterInputs.MoveAxisRight = joystick.Horizontal();
    characterInputs.JumpDown = _inputJumpDown;
}

void PlayerControl::ReadKeysAndMouse() {
    if (Input::WasMousePressed()) {
        _isDraggingMouse = true;
        // Taken at the press, so that the first movement is measured from here and not from where
        // the last drag ended.
        _lastMousePosition = Input::MousePosition();
    }
    if (Input::WasMouseReleased()) _isDraggingMouse = false;

    _inputJumpDown = _inputJumpHeld = Input::IsKeyHeld(host::Key::Space);
    characterInputs.MoveAxisForward = Input::Axis("Vertical");
    characterInputs.MoveAxisRight = Input::Axis("Horizontal");
    characterInputs.JumpDown = _inputJumpDown;
    characterInputs.JumpHeld = _inputJumpHeld;
}

void PlayerControl::TurnCameraWithGround() const {
    CharacterCamera& camera = *_player->characterCamera;
    const host::CharacterMotor& motor = *_player->characterControl->Motor;
    if (!camera.RotateWithPhysicsMover || !motor.GroundBody()) return;
    // The ground's turn may tilt the direction, so it is flattened against the up axis and brought
    // back to length 1.
    camera.PlanarDirection =
        host::Normalized(host::ProjectOnPlane(motor.GroundBodyTurn() * camera.PlanarDirection, motor.Up()));
}

Vec2 PlayerControl::TakeLookInput() {
    // The touch value is not cleared here. It applies in each frame until the next drag event
    // replaces it or the end of the drag sets it to zero.
    if (_useMobileControl) return _inputLook;
    if (!_isDraggingMouse) return {};
    // The exchange returns the old position while storing the new one, so each call yields the
    // movement since the last. From x 100 to 110 that is 10, which at a sensitivity of 20 becomes
    // 10 * 20 * 0.02 = 4.
    const Vec2 movement = Input::MousePosition() - std::exchange(_lastMousePosition, Input::MousePosition());
    return movement * _lookSensitive * kMouseLookScale;
}

}  // namespace Game
