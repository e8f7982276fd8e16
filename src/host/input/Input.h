#pragma once

#include <span>
#include <string_view>

#include "host/core/Math.h"
#include "host/input/Key.h"

namespace host {

// One thing that the player did. Positions are screen points.
struct InputEvent {
    // Cancel takes every finger and key away without completing what they were doing.
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Wheel, Cancel };

    Kind kind = Kind::Cancel;
    int finger = 0;
    Vec2 position;
    Key key = Key::Escape;
    float notches = 0;
};

// Fingers, keys, the mouse and the accelerometer. The window, or whatever stands in for the player, queues what
// happens; the game sees it from the start of the next frame. Every press lasts for at least one frame.
class Input {
public:
    // The mouse is a finger that is down while its first button is.
    static constexpr int kMouseFinger = -1;

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    // "Horizontal" and "Vertical" are −1, 0 or 1 by WASD and the arrows. "Mouse ScrollWheel" is 0.1 for each notch that
    // the wheel turned away from the player in this frame. Any other name raises an Error.
    static float Axis(std::string_view name);
    // The first two axes together.
    static Vec2 KeyDirection();

    static Vec2 MousePosition();
    static bool WasMousePressed();
    static bool WasMouseReleased();

    // In units of gravity; (0, −1, 0) for a device that is held upright and still, or has no sensor.
    static Vec3 Acceleration();

    // What this frame brought, in order.
    static std::span<const InputEvent> Events();

    // For something that covers the whole game. Capturing lets go of everything; from then on the queries above report
    // no key, button or wheel, and only Events, and so the canvas, still hears the player.
    static void SetCaptured(bool captured);

    // For the window and its stand-ins. Fingers other than the mouse have numbers from 0 up.
    static void FingerDown(int finger, Vec2 position);
    static void FingerMove(int finger, Vec2 position);
    static void FingerUp(int finger);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void TurnWheel(float notches, Vec2 position);
    static void SetAcceleration(Vec3 acceleration);

    // For the frame loop. A pause or a loss of focus lets go of everything.
    static void BeginFrame();
};

}  // namespace host
