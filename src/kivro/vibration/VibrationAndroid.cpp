#include "kivro/vibration/VibrationAndroid.h"

#include <algorithm>

namespace Kivro {

namespace {

using host::JavaBridge;
using host::JavaHandle;

constexpr int kLastLevelWithoutEffects = 25;

// In milliseconds.
constexpr int64_t kLightDuration = 20;
constexpr int64_t kMediumDuration = 40;
constexpr int64_t kHeavyDuration = 80;

constexpr int kLightAmplitude = 40;
constexpr int kMediumAmplitude = 120;
constexpr int kHeavyAmplitude = 255;

}  // namespace

void VibrationAndroid::Init() {
    JavaBridge* const bridge = JavaBridge::Current();
    if (_isInitialized || !bridge) return;
    _apiLevel = std::get<int32_t>(bridge->FindClass("android.os.Build$VERSION")->GetField("SDK_INT"));
    if (const JavaHandle activity = bridge->Activity()) {
        _vibrator = std::get<JavaHandle>(activity->Call("getSystemService", {"vibrator"}));
        if (_isSupportVibrationEffect()) _vibrationEffectClass = bridge->FindClass("android.os.VibrationEffect");
    }
    _isInitialized = true;
}

void VibrationAndroid::Vibrate(VibrationType type) {
    switch (type) {
        case VibrationType::Default:
            if (JavaBridge* const bridge = JavaBridge::Current()) bridge->Vibrate();
            return;
        case VibrationType::ImpactLight: return Vibrate(kLightDuration, kLightAmplitude);
        case VibrationType::ImpactMedium: return Vibrate(kMediumDuration, kMediumAmplitude);
        case VibrationType::ImpactHeavy: return Vibrate(kHeavyDuration, kHeavyAmplitude);
        case VibrationType::Success:
            return Vibrate({0, kLightDuration, kLightDuration, kHeavyDuration},
                           {0, kLightAmplitude, 0, kHeavyAmplitude});
        case VibrationType::Failure:
            return Vibrate({0, kMediumDuration, kLightDuration, kMediumDuration, kLightDuration, kHeavyDuration,
                            kLightDuration, kLightDuration},
                           {0, kMediumAmplitude, 0, kMediumAmplitude, 0, kHeavyAmplitude, 0, kLightAmplitude});
        case VibrationType::Warning:
            return Vibrate({0, kHeavyDuration, kLightDuration, kMediumDuration},
                           {0, kHeavyAmplitude, 0, kMediumAmplitude});
    }
}

void VibrationAndroid::Vibrate(int64_t milliseconds, int amplitude, bool cancel) {
    Init();
    if (!HasVibrator()) return;
    if (cancel) Cancel();
    if (_isSupportVibrationEffect()) {
        const bool isUsable = HasAmplitudeControl() && amplitude > 0 && amplitude <= kHeavyAmplitude;
        PlayEffect("createOneShot", {milliseconds, isUsable ? amplitude : kHeavyAmplitude});
    } else {
        _vibrator->Call("vibrate", {milliseconds});
    }
}

void VibrationAndroid::Vibrate(const std::vector<int64_t>& pattern, std::vector<int32_t> amplitudes, int repeat,
                               bool cancel) {
    Init();
    if (!HasVibrator()) return;
    const bool keepsAmplitudes = !amplitudes.empty() && amplitudes.size() == pattern.size() && HasAmplitudeControl();
    if (cancel) Cancel();
    if (!_isSupportVibrationEffect()) {
        _vibrator->Call("vibrate", {pattern, repeat});
    } else if (!keepsAmplitudes) {
        PlayEffect("createWaveform", {pattern, repeat});
    } else {
        for (int32_t& amplitude : amplitudes) amplitude = std::clamp(amplitude, 0, kHeavyAmplitude);
        PlayEffect("createWaveform", {pattern, amplitudes, repeat});
    }
}

void VibrationAndroid::Cancel() {
    if (HasVibrator()) _vibrator->Call("cancel");
}

bool VibrationAndroid::HasVibrator() {
    return _vibrator && std::get<bool>(_vibrator->Call("hasVibrator"));
}

bool VibrationAndroid::HasAmplitudeControl() {
    return HasVibrator() && _isSupportVibrationEffect() && std::get<bool>(_vibrator->Call("hasAmplitudeControl"));
}

bool VibrationAndroid::_isSupportVibrationEffect() {
    return _apiLevel > kLastLevelWithoutEffects;
}

void VibrationAndroid::PlayEffect(std::string_view factory, const host::JavaObject::Arguments& arguments) {
    _vibrator->Call("vibrate", {_vibrationEffectClass->Call(factory, arguments)});
}

}  // namespace Kivro
