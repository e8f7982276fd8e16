#pragma once

#include "game/player/CharacterInputs.h"
#include "host/scene/Component.h"
#include "host/ui/Pointer.h"

namespace Game {

class Player;

// Turns the on-screen controls into movement of the body and turns of the camera.
class PlayerControl : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // On from the first frame: the controls take keys and the mouse too. Off, those are read directly.
    bool useMobileControl() const { return _useMobileControl; }
    void SetUseMobileControl(bool use) { _useMobileControl = use; }

    // While it is off, the body keeps its last inputs but may not walk.
    bool canMove = true;
    PlayerCharacterInputs characterInputs;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void UILook_EventDrag(const host::PointerEvent& event);
    void UILook_EventDragEnd() { SetLookInput({}); }
    void UIAction_EventDown() { _inputJumpDown = _inputJumpHeld = true; }
    void UIAction_EventUp() { _inputJumpDown = _inputJumpHeld = false; }
    void SetLookInput(host::Vec2 look);

    void ReadTouchControls();
    void ReadKeysAndMouse();
    void TurnCameraWithGround() const;
    host::Vec2 TakeLookInput();

    host::Ref<Player> _player;
    bool _useMobileControl = false;
    float _lookSensitive = 20;

    host::Vec2 _inputLook;
    bool _inputJumpDown = false;
    bool _inputJumpHeld = false;
    bool _isDraggingMouse = false;
    host::Vec2 _lastMousePosition;
};

}  // namespace Game
