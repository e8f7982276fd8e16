/*
 * Turns a vibration type, or raw timings and strengths, into calls on Android's vibrator service
 * through the Java bridge. The two lower Vibrate overloads set things up on demand, give up
 * quietly when there is no vibrator, and then choose by API level between an effect object and the
 * plain timings. The handles and the level are static, so one setup serves all callers.
 */
#include "kivro/vibration/VibrationAndroid.h"

#include <algorithm>

namespace Kivro {

namespace {

using host::JavaBridge;
using host::JavaHandle;

// Android has VibrationEffect from API level 26 on.
constexpr int kLastLevelWithoutEffects = 25;
constexpr int kFullAmplitude = 255;

}  // namespace

// clang-format off
const std::vector<int64_t> VibrationAndroid::_successPattern{0, _lightDuration, _lightDuration, _heavyDuration};
const std::vector<int32_t> VibrationAndroid::_successPatternAmplitude{0, _lightAmplitude, 0, _heavyAmplitude};
const std::vector<int64_t> VibrationAndroid::_warningPattern{0, _heavyDuration, _lightDuration, _mediumDuration};
const std::vector<int32_t> VibrationAndroid::_warningPatternAmplitude{0, _heavyAmplitude, 0, _mediumAmplitude};
// Reads as 40 ms on, 20 off, 40 on, 20 off, 80 on, 20 off, 20 on: 240 ms in all. The strengths
// below need one entry for each timing.
const std::vector<int64_t> VibrationAndroid::_failurePattern{
    0, _mediumDuration, _lightDuration, _mediumDuration, _lightDuration, _heavyDuration, _lightDuration, _lightDuration};
const std::vector<int32_t> VibrationAndroid::_failurePatternAmplitude{
    0, _mediumAmplitude, 0, _mediumAmplitude, 0, _heavyAmplitude, 0, _lightAmplitude};
// clang-format on

void VibrationAndroid::Init() {
    JavaBridge* const bridge = JavaBridge::Current();
    // Without a bridge the flag stays false, so the next vibration tries again.
    if (_isInitialized || !bridge) return;
    _apiLevel = std::get<int32_t>(bridge->FindClass("android.os.Build$VERSION")->GetField("SDK_INT"));
    if (const JavaHandle activity = bridge->Activity()) {
        _vibrator = std::get<JavaHandle>(activity->Call("getSystemService", {"vibrator"}));
        // Older levels lack this class, so it is looked up only where it exists.
        if (_isSupportVibrationEffect()) _vibrationEffectClass = bridge->FindClass("android.os.VibrationEffect");
    }
    _isInitialized = true;
}

void VibrationAndroid::Vibrate(VibrationType type) {
    switch (type) {
        case VibrationType::Default:
            if (JavaBridge* const bridge = JavaBridge::Current()) bridge->Vibrate();
            return;
        case VibrationType::ImpactLight: return Vibrate(_lightDuration, _lightAmplitude);
        case VibrationType::ImpactMedium: return Vibrate(_mediumDuration, _mediumAmplitude);
        case VibrationType::ImpactHeavy: return Vibrate(_heavyDuration, _heavyAmplitude);
        case VibrationType::Success: return Vibrate(_successPattern, _successPatternAmplitude);
        case VibrationType::Failure: return Vibrate(_failurePattern, _failurePatternAmplitude);
        case VibrationType::Warning: return Vibrate(_warningPattern, _warningPatternAmplitude);
    }
}

void VibrationAndroid::Vibrate(int64_t milliseconds, int amplitude, bool cancel) {
    Init();
    if (!HasVibrator()) return;
    if (cancel) Cancel();
    if (_isSupportVibrationEffect()) {
        // With amplitude control 120 stays 120, while 0 or 300 becomes 255. Without it, the
        // strength is 255 whatever was asked for.
        const bool isUsable = HasAmplitudeControl() && amplitude > 0 && amplitude <= kFullAmplitude;
        PlayEffect("createOneShot", {milliseconds, isUsable ? amplitude : kFullAmplitude});
    } else {
        _vibrator->Call("vibrate", {milliseconds});
    }
}

void VibrationAndroid::Vibrate(const std::vector<int64_t>& pattern, std::vector<int32_t> amplitudes, int repeat,
                               bool cancel) {
    Init();
    if (!HasVibrator()) return;
    // The platform rejects a waveform whose timings and amplitudes differ in number, so a mismatch
    // falls back to the timings alone.
    const bool keepsAmplitudes = !amplitudes.empty() && amplitudes.size() == pattern.size() && HasAmplitudeControl();
    if (cancel) Cancel();
    if (!_isSupportVibrationEffect()) {
        _vibrator->Call("vibrate", {pattern, repeat});
    } else if (!keepsAmplitudes) {
        PlayEffect("createWaveform", {pattern, repeat});
    } else {
        // The vector is this call's own copy, so the caller's stays as it was. A 300 becomes 255,
        // and a −5 becomes 0, a pause.
        for (int32_t& amplitude : amplitudes) amplitude = std::clamp(amplitude, 0, kFullAmplitude);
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
    // The order matters: the first test guards the handle, and the second keeps older levels from
    // a Java method they do not have.
    return HasVibrator() && _isSupportVibrationEffect() && std::get<bool>(_vibrator->Call("hasAmplitudeControl"));
}

bool VibrationAndroid::_isSupportVibrationEffect() {
    return _apiLevel > kLastLevelWithoutEffects;
}

// Needs a level above 25, since Init fills the effect class only there.
void VibrationAndroid::PlayEffect(std::string_view factory, const host::JavaObject::Arguments& arguments) {
    _vibrator->Call("vibrate", {_vibrationEffectClass->Call(factory, arguments)});
}

}  // namespace Kivro
