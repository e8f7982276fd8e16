#pragma once

#include "host/scene/Scene.h"
#include "host/ui/Pointer.h"
#include "orvane/common/SoundManager.h"

namespace OrvaneCommon {

// Asks for a vibration when a finger comes down on its control.
class BtnVibration : public host::Component, public host::PressHandler {
public:
    void OnPointerDown(const host::PointerEvent&) override { SoundManager::Vibrate(); }
};

}  // namespace OrvaneCommon
