/*
 * Plays generated tones through the mixer's loopback output and judges them by the peak on each
 * side. Play writes a WAV file of the wanted length and spawns a source that starts at once;
 * Listen then alternates one game frame with a sixtieth of a second of mix, so that both clocks
 * keep step. The silent case runs on the plain HostTest fixture and asks only whether the source
 * still plays.
 */
#include "host/audio/SoundListener.h"
#include "host/audio/SoundSource.h"
#include "support/HostTest.h"

using namespace host;

namespace {

// A 441 Hz tone at half of full scale, as a mono WAV file.
std::string Tone(float seconds) {
    const auto frames = static_cast<uint32_t>(seconds * Mixer::kLoopbackRate);
    std::string bytes;
    // Appends the raw bytes of each number in turn, so an argument's type fixes the width of its
    // field in the header: the int16_t casts below are part of the format. WAV expects the low
    // byte first, which is taken from the machine's own order.
    const auto put = [&](auto... numbers) { (bytes.append(reinterpret_cast<char*>(&numbers), sizeof(numbers)), ...); };
    bytes += "RIFF";
    // The RIFF size counts what follows it: 36 more header bytes and 2 bytes per mono frame.
    put(36 + 2 * frames);
    bytes += "WAVEfmt ";
    put(16, int16_t{1}, int16_t{1}, Mixer::kLoopbackRate, 2 * Mixer::kLoopbackRate, int16_t{2}, int16_t{16});
    bytes += "data";
    put(2 * frames);
    // One period takes 100 frames; the remainder also keeps the float argument small, and so
    // exact, in long clips.
    for (uint32_t i = 0; i < frames; ++i) put(static_cast<int16_t>(16384 * std::sin(2 * kPi * float(i % 100) / 100)));
    return bytes;
}

class SoundTest : public HostTest {
protected:
    void Configure(EngineOptions& options) override { options.sound = SoundOutput::Loopback; }

    SoundSource& Play(float seconds, const std::string& fields = "") {
        const std::string clip = fmt::format("tone{}.wav", seconds);
        WriteContent(clip, Tone(seconds));
        return *Spawn(fmt::format("components: {{SoundSource: {{clip: {}, playOnEnable: true, {}}}}}", clip, fields))
                    .GetComponent<SoundSource>();
    }

    // Runs the game and the mix side by side; answers the last frame's peak on the left and on the right.
    Vec2 Listen(float seconds = 0.1f) {
        Vec2 peak;
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            RunFrames();
            const std::vector<float> mix = Mixer::Render(Mixer::kLoopbackRate / 60);
            // Starting afresh each frame keeps the loud frames before a change out of the answer.
            // Samples alternate left and right, so even indices go to x and odd ones to y.
            peak = {};
            for (size_t i = 0; i < mix.size(); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(mix[i]));
        }
        return peak;
    }
};

TEST_F(SoundTest, VolumeAndMuteShapeTheMix) {
    SoundSource& source = Play(1, "loop: true");
    const Vec2 full = Listen();
    EXPECT_GT(full.x, 0.2f);
    EXPECT_NEAR(full.x, full.y, 1e-3f);
    source.volume = 0.5f;
    EXPECT_THAT(Listen(), IsNear(full * 0.5f));
    source.mute = true;
    EXPECT_THAT(Listen(), IsNear(Vec2()));
}

TEST_F(SoundTest, ClipsEndUnlessTheyLoopWhetherShortOrStreamed) {
    for (const float length : {0.5f, 7.0f}) {
        for (const bool loops : {false, true}) {
            SoundSource& source = Play(length, loops ? "loop: true" : "");
            // Stops 0.1 s short of the end; the next 0.3 s lead 0.2 s past it, where only a
            // looping clip is still heard.
            EXPECT_GT(Listen(length - 0.1f).x, 0.2f);
            EXPECT_EQ(Listen(0.3f).x > 0.2f, loops) << length;
            EXPECT_EQ(source.IsPlaying(), loops);
            source.GetObject().SetActive(false);
            EXPECT_THAT(Listen(), IsNear(Vec2()));
        }
    }
}

TEST_F(SoundTest, PlacedSoundComesFromItsSideAndFadesWithDistance) {
    Transform& ear = Spawn("components: {SoundListener: {}}").GetTransform();
    SoundSource& source = Play(1, "loop: true, spatialBlend: 1, minDistance: 2, maxDistance: 8");
    source.GetTransform().SetPosition({2, 0, 0});
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 3 * near.x);

    // The source was measured at minDistance, 2, where it is loudest. Beyond that the share is 2 /
    // distance, so 4 gives 0.5 and 8 gives 0.25; past maxDistance it falls no further.
    for (const auto& [distance, share] : {std::pair{1.0f, 1.0f}, {4, 0.5f}, {8, 0.25f}, {100, 0.25f}}) {
        source.GetTransform().SetPosition({distance, 0, 0});
        EXPECT_THAT(Listen(), IsNear(near * share)) << distance;
    }
    // Turning the listener half round puts the source on its left and swaps the channels. The
    // source still stands at 100, hence the quarter.
    ear.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Listen(), IsNear(Vec2(near.y, near.x) * 0.25f));
}

using SilenceTest = HostTest;

TEST_F(SilenceTest, WithoutADeviceASoundStillTakesItsTime) {
    WriteContent("tone.wav", Tone(0.5f));
    const auto source =
        Spawn("components: {SoundSource: {clip: tone.wav, playOnEnable: true}}").GetComponent<SoundSource>();
    // The clip lasts 0.5 s: 0.4 s is inside it and 0.6 s is past it, though nobody renders a mix
    // here.
    RunSeconds(0.4);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
