/*
 * Runs a blend as a coroutine that wakes once a frame; with no time to fill, it skips the loop and
 * applies the end at once.
 */
#include "game/world/TimedBlend.h"

#include "host/core/Time.h"
#include "host/core/Wait.h"

namespace Game {

host::Routine TimedBlend(float seconds, BlendStart start, std::function<void(float share)> apply) {
    float elapsed = start == BlendStart::ThisFrame ? host::Time::Delta() : 0;
    while (elapsed < seconds) {
        apply(elapsed / seconds);
        co_await host::NextFrame();
        elapsed += host::Time::Delta();
    }
    apply(1);
}

}  // namespace Game
