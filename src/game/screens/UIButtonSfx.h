#pragma once

#include "host/scene/Component.h"
#include "host/ui/Pointer.h"
#include "kivro/audio/AudioConfig.h"

namespace Game {

// Plays the click sound, or one of its own, when a finger goes down on its element.
class UIButtonSfx : public host::Component, public host::PressHandler {
public:
    void Describe(host::Fields& field) override;
    void OnPointerDown(const host::PointerEvent&) override;

private:
    std::shared_ptr<Kivro::AudioConfig> _sfxOverride;
};

}  // namespace Game
