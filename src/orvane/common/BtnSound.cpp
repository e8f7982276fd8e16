/*
 * Exposes soundName as a field and passes its current value to SoundManager on each press.
 */
#include "orvane/common/BtnSound.h"

#include "orvane/common/SoundManager.h"

namespace OrvaneCommon {

void BtnSound::Describe(host::Fields& field) {
    field("soundName", soundName);
}

void BtnSound::OnPointerDown(const host::PointerEvent&) {
    SoundManager::Play(soundName);
}

}  // namespace OrvaneCommon
