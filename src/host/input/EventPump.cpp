/*
 * Translates SDL events into calls on Input and Application. Poll drains SDL's queue through
 * Handle, which picks a handler by event type; the handlers turn SDL's coordinates, key codes and
 * units into those that Input uses. Signals take another path: their handler only sets a flag,
 * which the next Poll turns into a request to quit.
 */
#include "host/input/EventPump.h"

#include <SDL.h>

#include <csignal>

#include "host/core/Screen.h"
#include "host/input/Input.h"
#include "host/scene/Application.h"

namespace host {
namespace {

// A signal can interrupt any instruction, so its handler does no more than write this flag.
// Nothing clears it, so each later Poll asks to quit again.
volatile std::sig_atomic_t g_wasSignalled = 0;

void CatchQuitSignals() {
    // One struct serves several calls, so their order counts: SIGHUP is registered while the flags
    // are still zero and keeps its handler after the first signal.
    struct sigaction action {};
    action.sa_handler = [](int) { g_wasSignalled = 1; };
    sigaction(SIGHUP, &action, nullptr);  // A closing terminal may send it twice.
    std::signal(SIGPIPE, SIG_IGN);        // Losing the log's reader must not cost the saves.
    action.sa_flags = SA_RESETHAND;       // A second signal ends even a game that hangs.
    for (int number : {SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
}

// By place on the keyboard, so that WASD is a cross in every layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_RETURN:
        // SDL's names for these keys, such as "Return", are not names of a Key, so they are
        // matched by code.
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        default: return ParseKey(SDL_GetScancodeName(code));
    }
}

Vec2 MousePoint(int x, int y) {
    // SDL counts rows from the top, Screen from the bottom, and the half moves the point to the
    // pixel's centre. In a window 720 high, row 0 becomes 719.5 and row 719 becomes 0.5.
    return Vec2(x, Screen::Size().y - 1 - y) + 0.5f;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.scancode);
    if (!key || event.repeat) return;
    event.type == SDL_KEYDOWN ? Input::KeyDown(*key) : Input::KeyUp(*key);
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) return Input::FingerDown(Input::kMouseFinger, MousePoint(event.x, event.y));
    Input::FingerUp(Input::kMouseFinger);
}

void HandleWheel(const SDL_MouseWheelEvent& event) {
    Vec2i at;
    SDL_GetMouseState(&at.x, &at.y);
    Input::TurnWheel(event.preciseY, MousePoint(at.x, at.y));
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger numbers have 64 bits. The mask keeps the low 31, so the result is not negative
    // and cannot be taken for kMouseFinger, which is -1.
    const auto finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // Touches come as fractions of the window from its top left.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(Screen::Size());
    if (event.type == SDL_FINGERDOWN) return Input::FingerDown(finger, position);
    // A lifted finger is moved first, because FingerUp carries no position and the last stretch
    // would be lost.
    Input::FingerMove(finger, position);
    if (event.type == SDL_FINGERUP) Input::FingerUp(finger);
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        // A minimised window can come back at its old size or maximised, so either ends the pause.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_MOUSEMOTION: return Input::FingerMove(Input::kMouseFinger, MousePoint(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return HandleWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_SENSORUPDATE: {
            const float* force = event.sensor.data;
            // SDL gives metres per second squared, and a device at rest reads the push against
            // gravity. Upright, that is about (0, 9.8, 0), which becomes (0, -1, 0).
            return Input::SetAcceleration(Vec3(force[0], force[1], force[2]) / -SDL_STANDARD_GRAVITY);
        }
    }
}

}  // namespace

// The input devices of a real window.
class EventPump::Devices {
public:
    Devices() : _hasSensors(SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        // Without these two hints SDL also reports touches as mouse events or the mouse as
        // touches, and one press could arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window into focus also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_StopTextInput();  // An input method would swallow held letters.
        // Ends at the first accelerometer that opens; one that fails to open leaves null, and the
        // search goes on.
        for (int index = 0; _hasSensors && !_accelerometer && index < SDL_NumSensors(); ++index) {
            if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) _accelerometer = SDL_SensorOpen(index);
        }
    }

    ~Devices() {
        // The sensor must be closed while its subsystem still runs.
        if (_accelerometer) SDL_SensorClose(_accelerometer);
        if (_hasSensors) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }

private:
    bool _hasSensors;
    SDL_Sensor* _accelerometer = nullptr;
};

EventPump::EventPump(Display display) {
    CatchQuitSignals();
    if (display == Display::Window) _devices = std::make_unique<Devices>();
}

// Stands here because unique_ptr needs the complete Devices to delete it, and the header only
// declares that class.
EventPump::~EventPump() = default;

void EventPump::Poll() {
    if (g_wasSignalled) Application::RequestQuit();
    for (SDL_Event event; _devices && SDL_PollEvent(&event);) Handle(event);
}

}  // namespace host
