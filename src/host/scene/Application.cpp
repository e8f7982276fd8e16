/*
 * Holds the pause, focus and quit state and tells running components of a change. The new value is
 * stored before the broadcast, so a handler that repeats the same call starts no second round.
 */
#include "host/scene/Application.h"

#include "host/scene/World.h"

namespace host {
namespace {

template <class Handler>
void Broadcast(Handler handler) {
    for (const Ref<Component>& entry : World::Get().RunningComponents()) {
        Component* component = entry.Get();
        // An earlier handler may have stopped or destroyed this component, so it is checked just
        // before its turn.
        if (component && component->IsRunning()) Guarded(*component, [&] { handler(*component); });
    }
}

}  // namespace

void Application::SetPaused(bool paused) {
    if (std::exchange(s_isPaused, paused) == paused) return;
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Application::SetFocus(bool focused) {
    if (std::exchange(s_hasFocus, focused) == focused) return;
    Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Application::AnnounceQuit() {
    if (std::exchange(s_hasQuit, true)) return;
    Broadcast([](Component& component) { component.OnQuit(); });
}

}  // namespace host
