/*
 * Checks how sounds start, end and share players, seen through the handles that AudioManager
 * returns. A handle turns empty when its sound ends, while the player behind it lives on and may
 * serve a later sound, so several tests hold on to an old handle and check that it no longer has
 * any effect. PlaySingle() adds one exclusive slot, which StopSingleAudio() empties.
 */
#include "kivro/audio/AudioManager.h"

#include "host/audio/SoundListener.h"
#include "host/content/Assets.h"
#include "support/HostTest.h"

using namespace host;
using namespace Kivro;

namespace {

class AudioManagerTest : public HostTest {
protected:
    // Each call writes a file under a new name, so two sounds of a test never share a config. The
    // fields follow the clip inside the same YAML map.
    std::shared_ptr<AudioConfig> Sound(const std::string& fields = "") {
        const std::string path = fmt::format("sound{}.yaml", ++_count);
        WriteContent(path, "{clip: sounds/pullFish.ogg, " + fields + "}");
        return Assets::Load<AudioConfig>(path);
    }

    int _count = 0;
};

TEST_F(AudioManagerTest, OneShotEndsInGameTimeAndALoopNever) {
    const auto sound = Sound();
    const AudioHandle once = AudioManager::Play(sound);
    const AudioHandle loop = AudioManager::Play(sound, true);
    Time::SetScale(0);
    // Longer than the clip, but at time scale 0 none of it counts towards the sound's end.
    RunSeconds(sound->clip()->Length() + 1);
    Time::SetScale(1);
    // Stops 0.1 seconds short of the end; the next 0.2 seconds go 0.1 past it.
    RunSeconds(sound->clip()->Length() - 0.1);
    EXPECT_TRUE(once);
    RunSeconds(0.2);
    EXPECT_FALSE(once);
    EXPECT_TRUE(loop->audioSource().IsPlaying());
    Quit();
    // After quitting, stopping an old handle must still be harmless, and playing yields an empty
    // one.
    loop.Stop();
    EXPECT_FALSE(AudioManager::Play(sound));
}

TEST_F(AudioManagerTest, StaleHandlesAndTheExclusiveSlotLeaveAReusedPlayerAlone) {
    const AudioHandle stale = AudioManager::PlaySingle(Sound());
    // Taken while the handle is still valid, since an empty handle no longer leads to its player.
    AudioScript& player = *stale.operator->();
    ASSERT_TRUE(RunUntil([&] { return !stale; }));
    // The sound has already ended by itself. If this second stop offered the player for reuse
    // twice, the last Play() below would get it while the music is using it.
    player.Stop();

    const AudioHandle music = AudioManager::Play(Sound(), true);
    ASSERT_EQ(music.operator->(), &player);
    // This handle and the exclusive slot both date from the player's earlier sound, so neither may
    // stop the music.
    stale.Stop();
    AudioManager::StopSingleAudio();
    EXPECT_TRUE(music->audioSource().IsPlaying());
    EXPECT_NE(AudioManager::Play(Sound()).operator->(), &player);
}

TEST_F(AudioManagerTest, AHandleToADestroyedPlayerIsEmptyAndStopsNothing) {
    const AudioHandle engine = AudioManager::PlaySingle(Sound(), true);
    ASSERT_TRUE(engine);
    // Its remains are kept until the frame's end, and an engine that falls silent meanwhile still stops it.
    engine->GetObject().DestroyNow();
    EXPECT_FALSE(engine);
    EXPECT_NO_THROW(engine.Stop());
    // The exclusive slot still refers to the destroyed player here.
    EXPECT_NO_THROW(AudioManager::StopSingleAudio());
    EXPECT_TRUE(AudioManager::Play(Sound(), true));
}

TEST_F(AudioManagerTest, ExclusiveSoundGivesWayOnlyToOneWithAClip) {
    const AudioHandle first = AudioManager::PlaySingle(Sound(), true);
    // A config without a clip is turned down before the current exclusive sound is stopped, so
    // first plays on.
    EXPECT_FALSE(AudioManager::PlaySingle(std::make_shared<AudioConfig>()));
    EXPECT_FALSE(AudioManager::Play(nullptr));
    EXPECT_TRUE(first);
    const AudioHandle second = AudioManager::PlaySingle(Sound(), true);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    AudioManager::StopSingleAudio();
    EXPECT_FALSE(second);
}

TEST_F(AudioManagerTest, EachGlobalVolumeScalesItsOwnKind) {
    const SoundSource& music = AudioManager::Play(Sound("type: Music, volumeScale: 0.5"), true)->audioSource();
    const SoundSource& effect = AudioManager::Play(Sound(), true)->audioSource();
    AudioManager::volumeMusic().SetValue(0.6f);
    RunFrames();
    // No frame runs between this and the checks, so muting has to work within the call. The
    // music's 0.3 is its own 0.5 times the global 0.6.
    AudioManager::volumeSound().SetValue(0);
    EXPECT_FLOAT_EQ(music.volume, 0.3f);
    EXPECT_FALSE(music.mute);
    EXPECT_TRUE(effect.mute);
    AudioManager::volumeSound().SetValue(1);
    EXPECT_FALSE(effect.mute);
    EXPECT_EQ(effect.volume, 1);
}

TEST_F(AudioManagerTest, SoundIn3DStaysWhereItBeganOrPlaysAtTheListener) {
    Transform& ear = Spawn("{name: Ear, position: [9, 0, 0], components: {SoundListener: {}}}").GetTransform();
    Transform& walker = Spawn("{name: Walker, position: [1, 2, 3]}").GetTransform();
    const AudioHandle placed = AudioManager::Play(Sound("is3D: true"), true, walker);
    const AudioHandle unplaced = AudioManager::Play(Sound("is3D: true"), true);
    // The sound took the walker's position when it began and does not follow it to the origin.
    walker.SetPosition({});
    RunFrames(2);
    EXPECT_THAT(placed->GetTransform().Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_EQ(placed->audioSource().spatialBlend, 1);
    EXPECT_THAT(unplaced->GetTransform().Position(), IsNear(ear.Position()));
}

}  // namespace
