#pragma once

#include <cstdint>
#include <vector>
#include "host/services/JavaBridge.h"
#include "kivro/vibration/VibrationType.h"

namespace Kivro {

// Drives the device's vibrator service, with amplitudes where the device knows them. A Java call that fails raises its
// error.
class VibrationAndroid {
public:
    // The first vibration does this by itself.
    static void Init();

    static void Vibrate(VibrationType type);
    // The amplitude runs from 1 to 255; any other means full strength. With `cancel`, what is playing stops first.
    static void Vibrate(int64_t milliseconds, int amplitude, bool cancel = false);
    // The timings are milliseconds: wait, on, off, on and so on. `repeat` is the step to repeat from, or −1.
    static void Vibrate(const std::vector<int64_t>& pattern, std::vector<int32_t> amplitudes, int repeat = -1,
                        bool cancel = false);
    static void Cancel();

    static bool HasVibrator();
    static bool HasAmplitudeControl();

private:
    // In milliseconds.
    static constexpr int64_t _lightDuration = 20;
    static constexpr int64_t _mediumDuration = 40;
    static constexpr int64_t _heavyDuration = 80;

    static constexpr int32_t _lightAmplitude = 40;
    static constexpr int32_t _mediumAmplitude = 120;
    static constexpr int32_t _heavyAmplitude = 255;

    // Waveforms: wait, on, off, on and so on, and how strong each step is. A step of strength 0 is a pause.
    static const std::vector<int64_t> _successPattern;
    static const std::vector<int32_t> _successPatternAmplitude;
    static const std::vector<int64_t> _warningPattern;
    static const std::vector<int32_t> _warningPatternAmplitude;
    static const std::vector<int64_t> _failurePattern;
    static const std::vector<int32_t> _failurePatternAmplitude;

    static bool _isSupportVibrationEffect();
    static void PlayEffect(std::string_view factory, const host::JavaObject::Arguments& arguments);

    static inline bool _isInitialized = false;
    static inline host::JavaHandle _vibrator;
    static inline host::JavaHandle _vibrationEffectClass;
    static inline int _apiLevel = 1;
};

}  // namespace Kivro
