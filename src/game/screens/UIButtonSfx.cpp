/*
 * Plays a sound on press rather than on click, so it is heard even if the press never becomes a
 * click.
 */
#include "game/screens/UIButtonSfx.h"

#include "game/data/FactorySFX.h"
#include "kivro/audio/AudioManager.h"

namespace Game {

void UIButtonSfx::Describe(host::Fields& field) {
    field("sfxOverride", _sfxOverride);
}

void UIButtonSfx::OnPointerDown(const host::PointerEvent&) {
    Kivro::AudioManager::Play(_sfxOverride ? _sfxOverride : FactorySFX::click());
}

}  // namespace Game
