#pragma once

#include "kivro/vibration/VibrationAndroid.h"

namespace Kivro {

// The game's haptic feedback, behind the player's switch.
class Vibration {
public:
    static void Vibrate(VibrationType type) {
        if (Enabled) VibrationAndroid::Vibrate(type);
    }

    static void Init() { VibrationAndroid::Init(); }
    static bool HasVibrator() { return VibrationAndroid::HasVibrator(); }

    static inline bool Enabled = true;
};

}  // namespace Kivro
