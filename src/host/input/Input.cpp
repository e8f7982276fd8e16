/*
 * Collects input in a queue and releases it to the game one frame at a time. The device side only
 * appends to the queue; BeginFrame moves events from there through Apply into this frame's list,
 * and Apply updates the held keys and the mouse position on the way. The queries read that state
 * and do not change it, so their answers stay the same throughout a frame, apart from acceleration
 * and capture, which take effect at once.
 */
#include "host/input/Input.h"

#include <bitset>

#include "host/core/Immortal.h"
#include "host/scene/Application.h"

namespace host {
namespace {

using Kind = InputEvent::Kind;

constexpr float kWheelAxisPerNotch = 0.1f;

struct State {
    // The queue holds what is still to come, while `events` holds what this frame has already
    // taken from it.
    std::vector<InputEvent> queue;
    std::vector<InputEvent> events;
    std::bitset<kKeyCount> heldKeys;
    Vec2 mousePosition;
    Vec3 acceleration = -kUp;
    bool hadAttention = true;
    bool isCaptured = false;
};

State& Current() {
    static Immortal<State> state;
    return *state;
}

bool HappenedToFinger(Kind kind, int finger) {
    return std::ranges::any_of(Current().events,
                               [&](const InputEvent& event) { return event.kind == kind && event.finger == finger; });
}

bool IsHeld(Key key) {
    return Current().heldKeys[static_cast<size_t>(key)];
}

bool WentDown(Key key) {
    return std::ranges::any_of(
        Current().events, [key](const InputEvent& event) { return event.kind == Kind::KeyDown && event.key == key; });
}

bool ReachesGame() {
    return !Current().isCaptured;
}

// Looks only at events already applied in this frame, so it must be asked just before each Apply.
bool EndsPressOfThisFrame(const InputEvent& event) {
    if (event.kind == Kind::KeyUp) return WentDown(event.key);
    return event.kind == Kind::FingerUp && HappenedToFinger(Kind::FingerDown, event.finger);
}

void Apply(const InputEvent& event) {
    State& state = Current();
    if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) {
        const bool isDown = event.kind == Kind::KeyDown;
        // Drops key events that change nothing, such as the release of a key that a Cancel has
        // already let go.
        if (IsHeld(event.key) == isDown) return;
        state.heldKeys[static_cast<size_t>(event.key)] = isDown;
    } else if (event.kind == Kind::Cancel) {
        state.heldKeys.reset();
    } else if (event.finger == Input::kMouseFinger && event.kind != Kind::FingerUp) {
        state.mousePosition = event.position;
    }
    state.events.push_back(event);
}

float EitherHeld(Key letter, Key arrow) {
    return Input::IsKeyHeld(letter) || Input::IsKeyHeld(arrow) ? 1 : 0;
}

}  // namespace

bool Input::IsKeyHeld(Key key) {
    return ReachesGame() && IsHeld(key);
}

bool Input::WasKeyPressed(Key key) {
    return ReachesGame() && WentDown(key);
}

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") return KeyDirection().x;
    if (name == "Vertical") return KeyDirection().y;
    if (name != "Mouse ScrollWheel") throw Error("there is no input axis '{}'", name);
    float notches = 0;
    // Several wheel events can fall in one frame and are summed: 2 notches and -1 give an axis of
    // 0.1.
    for (const InputEvent& event : Events()) notches += event.notches;
    return ReachesGame() ? notches * kWheelAxisPerNotch : 0;
}

Vec2 Input::KeyDirection() {
    // Opposite keys cancel out, while a letter and its arrow together still count as 1.
    return {EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left),
            EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down)};
}

Vec2 Input::MousePosition() {
    return Current().mousePosition;
}

bool Input::WasMousePressed() {
    return ReachesGame() && HappenedToFinger(Kind::FingerDown, kMouseFinger);
}

bool Input::WasMouseReleased() {
    return ReachesGame() && HappenedToFinger(Kind::FingerUp, kMouseFinger);
}

Vec3 Input::Acceleration() {
    return Current().acceleration;
}

std::span<const InputEvent> Input::Events() {
    return Current().events;
}

void Input::SetCaptured(bool captured) {
    State& state = Current();
    state.isCaptured = captured;
    // Goes in front of whatever is waiting, so that the next frame lets go of the old presses
    // first and then applies the newer events. Ending a capture queues nothing.
    if (captured) state.queue.insert(state.queue.begin(), {.kind = Kind::Cancel});
}

void Input::FingerDown(int finger, Vec2 position) {
    Current().queue.push_back({.kind = Kind::FingerDown, .finger = finger, .position = position});
}

// Mouse motion arrives here with or without a button held, so a move does not imply that the
// finger is down.
void Input::FingerMove(int finger, Vec2 position) {
    Current().queue.push_back({.kind = Kind::FingerMove, .finger = finger, .position = position});
}

void Input::FingerUp(int finger) {
    Current().queue.push_back({.kind = Kind::FingerUp, .finger = finger});
}

void Input::KeyDown(Key key) {
    Current().queue.push_back({.kind = Kind::KeyDown, .key = key});
}

void Input::KeyUp(Key key) {
    Current().queue.push_back({.kind = Kind::KeyUp, .key = key});
}

void Input::TurnWheel(float notches, Vec2 position) {
    Current().queue.push_back({.kind = Kind::Wheel, .finger = kMouseFinger, .position = position, .notches = notches});
}

void Input::SetAcceleration(Vec3 acceleration) {
    Current().acceleration = acceleration;
}

void Input::BeginFrame() {
    State& state = Current();
    // Must come before the loop below, or a press from the last frame would go on holding back its
    // release.
    state.events.clear();

    const bool hasAttention = Application::HasFocus() && !Application::IsPaused();
    // The exchange stores the new state and returns the old one, so this is true only in the frame
    // in which attention goes. Without focus but unpaused, later frames take input again; a pause
    // discards it in every frame.
    const bool lostAttention = std::exchange(state.hadAttention, hasAttention) && !hasAttention;
    if (lostAttention || Application::IsPaused()) {
        state.queue.clear();
        return Apply({.kind = Kind::Cancel});
    }

    auto next = state.queue.begin();
    // Stops at the first release whose press is in this frame and leaves everything behind it
    // queued, to keep the order. F down, F up, D down gives F down in this frame, then F up and D
    // down in the next.
    for (; next != state.queue.end() && !EndsPressOfThisFrame(*next); ++next) Apply(*next);
    state.queue.erase(state.queue.begin(), next);
}

}  // namespace host
