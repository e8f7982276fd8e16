/*
 * Checks which calls reach the vibrator by putting a fake Java bridge in place of the real device.
 * The bridge hands out fake Java objects that write into one Recording owned by the fixture, with
 * calls spelled as text so that a test can compare whole sequences. Play drives the public entry
 * point and empties the list of calls, while the lookups keep adding up through a test. The last
 * test swaps in the desktop device with a fake motor and checks the timing of the steps instead.
 */
#include "kivro/vibration/Vibration.h"

#include <fmt/ranges.h>

#include "host/services/DesktopDevice.h"
#include "support/HostTest.h"

using namespace host;
using namespace Kivro;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Holds both the answers the fake device gives and the log of what it was asked. The fakes refer
// to it rather than copy it, so a test can change an answer after the vibrator has been fetched.
struct Recording {
    int apiLevel = 26;
    bool hasAmplitudeControl = true;
    bool hasActivity = true;
    bool fails = false;
    std::vector<std::string> calls;
    // Where the calls went on their way to the vibrator: fields read, services asked for, effects made.
    std::vector<std::string> lookups;
};

// Stands for every Java object. An effect is spelled as the call that made it, and a 64-bit number ends in L.
struct RecordingObject : JavaObject {
    RecordingObject(Recording& shared, std::string name, std::string call = "")
        : recording(shared), name(std::move(name)), madeBy(std::move(call)) {}

    // Expects any handle to be a RecordingObject and not null, which holds as long as the
    // arguments come from the objects made here.
    static std::string Spell(const JavaValue& value) {
        if (const auto* number = std::get_if<int32_t>(&value)) return fmt::format("{}", *number);
        if (const auto* number = std::get_if<int64_t>(&value)) return fmt::format("{}L", *number);
        if (const auto* list = std::get_if<std::vector<int32_t>>(&value)) return fmt::format("{}", *list);
        if (const auto* list = std::get_if<std::vector<int64_t>>(&value)) return fmt::format("{}L", *list);
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        return static_cast<RecordingObject&>(*std::get<JavaHandle>(value)).madeBy;
    }

    JavaValue Call(std::string_view method, const Arguments& arguments) override {
        // Thrown before anything is noted, so a failed call leaves no trace in either list. Field
        // reads still succeed.
        if (recording.fails) throw Error("the call failed");
        // The two queries return before the recording below, which keeps them out of the expected
        // sequences.
        if (method == "hasVibrator") return true;
        if (method == "hasAmplitudeControl") return recording.hasAmplitudeControl;
        std::string call(method);
        for (const JavaValue& argument : arguments) call += " " + Spell(argument);
        if (method == "getSystemService") {
            recording.lookups.push_back(name + "." + call);
            return std::make_shared<RecordingObject>(recording, "vibrator");
        }
        if (method.starts_with("create")) {
            recording.lookups.push_back(fmt::format("{}.{}", name, method));
            // The effect carries the call that made it, so passing it on to vibrate is recorded
            // as, for example, "vibrate createOneShot 40L 120".
            return std::make_shared<RecordingObject>(recording, "effect", call);
        }
        recording.calls.push_back(call);
        return {};
    }
    JavaValue GetField(std::string_view field) override {
        recording.lookups.push_back(fmt::format("{}.{}", name, field));
        // The API level is the answer to any field, as the name is merely noted.
        return recording.apiLevel;
    }

    Recording& recording;
    std::string name;
    std::string madeBy;
};

struct RecordingDevice : JavaBridge {
    explicit RecordingDevice(Recording& shared) : recording(shared) {}

    JavaHandle FindClass(std::string_view name) override {
        return std::make_shared<RecordingObject>(recording, std::string(name));
    }
    JavaHandle Activity() override {
        return recording.hasActivity ? std::make_shared<RecordingObject>(recording, "activity") : nullptr;
    }
    // The plain buzz bypasses the Java objects, so it gets a word of its own in the log.
    void Vibrate() override { recording.calls.emplace_back("buzz"); }

    Recording& recording;
};

class VibrationTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        JavaBridge::Install(std::make_unique<RecordingDevice>(device));
    }

    std::vector<std::string> Play(std::initializer_list<VibrationType> types) {
        for (VibrationType type : types) Vibration::Vibrate(type);
        // Taking the calls out leaves an empty list, so a later Play in the same test reports its
        // own calls alone.
        return std::exchange(device.calls, {});
    }

    Recording device;
};

using enum VibrationType;

TEST_F(VibrationTest, Level25GetsThePlainCalls) {
    device.apiLevel = 25;
    // Waveform times alternate between pause and vibration, starting with a pause, and the final
    // -1 means no repeat.
    EXPECT_THAT(Play({ImpactHeavy, Failure}),
                ElementsAre("vibrate 80L", "vibrate [0, 40, 20, 40, 20, 80, 20, 20]L -1"));
    // False despite the flag being true in the recording, because effects with amplitudes exist
    // from level 26 on.
    EXPECT_FALSE(VibrationAndroid::HasAmplitudeControl());
    // Two vibrations and a query led to a single read of the level and a single fetch of the
    // vibrator, so both are kept after the first use.
    EXPECT_THAT(device.lookups, ElementsAre("android.os.Build$VERSION.SDK_INT", "activity.getSystemService vibrator"));
}

TEST_F(VibrationTest, Level26GetsEffectsWithAmplitudesOnlyWhereItControlsThem) {
    EXPECT_THAT(
        Play({ImpactMedium, Warning}),
        ElementsAre("vibrate createOneShot 40L 120", "vibrate createWaveform [0, 80, 20, 40]L [0, 255, 0, 120] -1"));
    EXPECT_THAT(device.lookups,
                ElementsAre("android.os.Build$VERSION.SDK_INT", "activity.getSystemService vibrator",
                            "android.os.VibrationEffect.createOneShot", "android.os.VibrationEffect.createWaveform"));
    // The change is noticed at once, so this answer is not kept like the level and the vibrator.
    // Without control, the light impact's strength of 40 turns into 255 and the waveform loses its
    // amplitudes.
    device.hasAmplitudeControl = false;
    EXPECT_THAT(Play({ImpactLight, Success}),
                ElementsAre("vibrate createOneShot 20L 255", "vibrate createWaveform [0, 20, 20, 80]L -1"));
}

TEST_F(VibrationTest, UnusableAmplitudesAreMendedOrDropped) {
    // The true asks for a cancel first, and 256 is brought down to 255.
    VibrationAndroid::Vibrate(5, 256, true);
    // Amplitudes are limited to 0 through 255, so -4 and 300 become 0 and 255. The last 0 repeats
    // the waveform from its first entry.
    VibrationAndroid::Vibrate({1, 2}, {-4, 300}, 0);
    // One amplitude cannot match two times, so the list is dropped and the times are played
    // without it.
    VibrationAndroid::Vibrate({1, 2}, std::vector<int32_t>{9});
    EXPECT_THAT(device.calls,
                ElementsAre("cancel", "vibrate createOneShot 5L 255", "vibrate createWaveform [1, 2]L [0, 255] 0",
                            "vibrate createWaveform [1, 2]L -1"));
}

TEST_F(VibrationTest, WithoutAnActivityOnlyThePlainBuzzPlaysAndTheSwitchStopsThatToo) {
    device.hasActivity = false;
    // Default goes through the bridge's own buzz, which needs no activity; the other two have no
    // vibrator to reach and stay silent.
    EXPECT_THAT(Play({ImpactHeavy, Default, Success}), ElementsAre("buzz"));
    Vibration::Enabled = false;
    EXPECT_THAT(Play({Default}), IsEmpty());
}

TEST_F(VibrationTest, FailedStartIsTriedAgain) {
    device.fails = true;
    EXPECT_THROW(Vibration::Vibrate(ImpactLight), Error);
    device.fails = false;
    // The failure hit while the vibrator was being fetched, and the start must not count as done
    // after that, or this call would stay silent.
    EXPECT_THAT(Play({ImpactLight}), ElementsAre("vibrate createOneShot 20L 40"));
}

TEST_F(VibrationTest, DesktopDevicePlaysAWaveformStepByStepUntilTheNextOneReplacesIt) {
    struct Motor : RumbleMotor {
        bool IsPresent() override { return true; }
        void Run(int strength, int64_t milliseconds) override { runs.emplace_back(strength, milliseconds); }
        std::vector<std::pair<int, int64_t>> runs;
    };
    auto motor = std::make_unique<Motor>();
    // Taken before the device gets the motor. Moving the pointer leaves the motor where it is, so
    // the reference stays good while the device is installed.
    const auto& runs = motor->runs;
    JavaBridge::Install(std::make_unique<DesktopDevice>(std::move(motor)));

    Vibration::Vibrate(Warning);
    RunSeconds(0.05);
    EXPECT_THAT(runs, ElementsAre(Pair(0, 0), Pair(255, 80)));
    // The third step is the 20 ms pause after the long buzz. Replacing the waveform there means
    // its last step, 40 ms at strength 120, must not show up below.
    ASSERT_TRUE(RunUntil([&] { return runs.size() == 3; }));
    Vibration::Vibrate(ImpactLight);
    RunSeconds(1);
    EXPECT_THAT(runs, ElementsAre(Pair(0, 0), Pair(255, 80), Pair(0, 20), Pair(40, 20)));
}

}  // namespace
