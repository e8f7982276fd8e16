/*
 * Answers Java calls for a vibrator in plain C++. A caller builds an effect through the effect
 * class, gets the vibrator from the activity and hands it the effect, whose waveform a coroutine
 * then plays step by step on the motor. Class and activity objects are made anew for each request,
 * but they lead to the one vibrator that the device owns. Starting a waveform cancels the one
 * before, so only one at a time drives the motor.
 */
#include "host/services/DesktopDevice.h"

#include "host/core/Error.h"
#include "host/core/Routines.h"

namespace host {

namespace {

constexpr int32_t kApiLevel = 26;
constexpr int32_t kFullStrength = 255;
constexpr int64_t kBuzzMilliseconds = 250;
constexpr float kSecondsPerMillisecond = 0.001f;

// The type must match exactly, as nothing is converted: an int32_t where an int64_t is read raises
// the error. Indices count from 0, but the message counts from 1.
template <class T>
const T& Argument(const JavaObject::Arguments& arguments, size_t index) {
    const T* argument = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    if (!argument) throw Error("argument {} of a Java call is missing or of the wrong type", index + 1);
    return *argument;
}

// Refuses every member; each kind of object answers its own and leaves the rest to this.
struct LocalObject : JavaObject {
    JavaValue Call(std::string_view method, const Arguments&) override {
        throw Error("there is no Java method '{}'", method);
    }
    JavaValue GetField(std::string_view name) override { throw Error("there is no Java field '{}'", name); }
};

struct Waveform {
    std::vector<int64_t> milliseconds;
    std::vector<int32_t> strengths;
    // The step to go on from after the last, if it is one.
    int32_t repeat = -1;
};

struct Effect : LocalObject {
    explicit Effect(Waveform steps) : waveform(std::move(steps)) {}

    Waveform waveform;
};

struct EffectClass : LocalObject {
    JavaValue Call(std::string_view method, const Arguments& arguments) override {
        if (method == "createOneShot") {
            return std::make_shared<Effect>(
                Waveform{{Argument<int64_t>(arguments, 0)}, {Argument<int32_t>(arguments, 1)}});
        }
        if (method == "createWaveform") return std::make_shared<Effect>(ReadWaveform(arguments));
        return LocalObject::Call(method, arguments);
    }

    // Timings, strengths if any, and the step to repeat from. Without strengths, the steps are off and on in turn.
    static Waveform ReadWaveform(const Arguments& arguments) {
        // The repeat step is the last argument, at index 1 without strengths and 2 with them. The
        // timings are read first, so an empty list fails there, before size() - 1 can wrap around.
        Waveform waveform{
            Argument<std::vector<int64_t>>(arguments, 0), {}, Argument<int32_t>(arguments, arguments.size() - 1)};
        const size_t count = waveform.milliseconds.size();
        if (arguments.size() > 2) {
            waveform.strengths = Argument<std::vector<int32_t>>(arguments, 1);
            if (waveform.strengths.size() != count) throw Error("a waveform needs one amplitude for each timing");
        } else {
            // Timings of 100, 200 and 300 get the strengths 0, 255 and 0: a pause, a buzz of 200
            // ms and a pause.
            for (size_t step = 0; step < count; ++step) waveform.strengths.push_back(step % 2 ? kFullStrength : 0);
        }
        return waveform;
    }
};

struct VersionClass : LocalObject {
    JavaValue GetField(std::string_view name) override {
        return name == "SDK_INT" ? kApiLevel : LocalObject::GetField(name);
    }
};

struct GameActivity : LocalObject {
    explicit GameActivity(JavaHandle service) : vibrator(std::move(service)) {}

    JavaValue Call(std::string_view method, const Arguments& arguments) override {
        if (method != "getSystemService") return LocalObject::Call(method, arguments);
        // Any other service name gives a null handle, not an error.
        return Argument<std::string>(arguments, 0) == "vibrator" ? vibrator : nullptr;
    }

    JavaHandle vibrator;
};

}  // namespace

class DesktopDevice::Vibrator : public LocalObject {
public:
    explicit Vibrator(std::unique_ptr<RumbleMotor> motor) : _motor(std::move(motor)) {}

    JavaValue Call(std::string_view method, const Arguments& arguments) override {
        if (method == "hasVibrator" || method == "hasAmplitudeControl") return _motor && _motor->IsPresent();
        if (method == "cancel") {
            // Stopping is itself a waveform, of one step with strength 0, so it also ends a loop
            // that is playing.
            Play({{0}, {0}});
        } else if (method == "vibrate") {
            // A null handle fails the cast as well and gets the same error.
            const auto effect = std::dynamic_pointer_cast<Effect>(Argument<JavaHandle>(arguments, 0));
            if (!effect) throw Error("a vibrator plays only vibration effects");
            Play(effect->waveform);
        } else {
            return LocalObject::Call(method, arguments);
        }
        return {};
    }

    // Without a motor nothing starts, which is why RunSteps may use _motor unchecked.
    void Play(Waveform waveform) {
        _playing.Cancel();
        if (_motor) StartTask(_playing, RunSteps(std::move(waveform)));
    }

    // Handles to the vibrator may outlive the device, but its hardware must not.
    void Disconnect() {
        // The order matters: a routine that went on after the reset would call Run on a null
        // motor.
        _playing.Cancel();
        _motor.reset();
    }

private:
    // Taken by value, so the steps live in the coroutine's frame and do not depend on the effect
    // that they came from.
    Routine RunSteps(Waveform waveform) {
        const size_t count = waveform.milliseconds.size();
        // A repeat of -1 turns into a huge size_t and ends the loop after one pass, as does any
        // step past the end. With three steps and a repeat of 1, the order is 0, 1, 2, 1, 2 and so
        // on.
        for (size_t first = 0; first < count; first = static_cast<size_t>(waveform.repeat)) {
            for (size_t step = first; step < count; ++step) {
                const int64_t milliseconds = waveform.milliseconds[step];
                _motor->Run(waveform.strengths[step], milliseconds);
                // The last step always waits, so that a loop of empty steps cannot hang the frame.
                if (milliseconds > 0 || step + 1 == count) co_await RealSeconds(milliseconds * kSecondsPerMillisecond);
            }
        }
    }

    std::unique_ptr<RumbleMotor> _motor;
    CancelSource _playing;
};

DesktopDevice::DesktopDevice(std::unique_ptr<RumbleMotor> motor)
    : _vibrator(std::make_shared<Vibrator>(std::move(motor))) {}

DesktopDevice::~DesktopDevice() {
    _vibrator->Disconnect();
}

JavaHandle DesktopDevice::FindClass(std::string_view name) {
    if (name == "android.os.Build$VERSION") return std::make_shared<VersionClass>();
    if (name == "android.os.VibrationEffect") return std::make_shared<EffectClass>();
    throw Error("there is no Java class '{}'", name);
}

JavaHandle DesktopDevice::Activity() {
    return std::make_shared<GameActivity>(_vibrator);
}

void DesktopDevice::Vibrate() {
    // Takes the same path as an effect, so a buzz cuts off whatever waveform is playing.
    _vibrator->Play({{kBuzzMilliseconds}, {kFullStrength}});
}

}  // namespace host
