/*
 * Keeps the enabled listeners in a running list and picks the one that counts.
 */
#include "host/audio/SoundListener.h"

#include "host/scene/RunningList.h"

namespace host {

const SoundListener* SoundListener::Current() {
    const SoundListener* last = nullptr;
    // Each visit replaces the one before, so the list's last remains.
    RunningList<SoundListener>::Get().ForEach([&](const SoundListener& listener) { last = &listener; });
    return last;
}

void SoundListener::OnEnable() {
    RunningList<SoundListener>::Get().Add(*this);
}

void SoundListener::OnDisable() {
    RunningList<SoundListener>::Get().Remove(*this);
}

}  // namespace host
