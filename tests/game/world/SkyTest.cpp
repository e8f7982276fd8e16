/*
 * Checks how clock, weather, water and music act together on the sky, the fog, the HUD and the
 * sound. Tests set the hour, force a weather or move the camera rig, then run long enough for
 * blends to end before comparing exact values. Several systems write the same fog, sun and music,
 * so many tests are about which of them wins.
 */
#include <set>

#include "game/data/DataSettings.h"
#include "game/data/FactorySFX.h"
#include "game/world/BGMHelper.h"
#include "game/world/LightingPreset.h"
#include "game/world/OutdoorsTest.h"
#include "game/world/UnderWaterEffects.h"
#include "host/audio/SoundSource.h"
#include "host/render/DirectionalLight.h"
#include "host/render/ParticleSystem.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "kivro/audio/AudioManager.h"

using namespace Game;
using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Lt;

namespace {

class SkyTest : public OutdoorsTest {
protected:
    // The entries of the music table that can be heard.
    static std::vector<int> Tracks() {
        std::vector<int> tracks;
        for (const Ref<SoundSource>& source : Scene::FindAll<SoundSource>()) {
            // Sources are matched to the table by clip. Two sources with the same clip would list
            // it twice, so a list of one also proves that there is one player.
            for (int track = 0; track < std::ssize(FactorySFX::bgms()); ++track) {
                if (source->clip == FactorySFX::bgms()[track]->clip()) tracks.push_back(track);
            }
        }
        return tracks;
    }

    static std::string IconOf(std::string_view name) {
        return At<Image>(fmt::format("/HUD/Main/Clock/{}", name)).GetSprite()->Name();
    }

    Vec2 FogRange() const { return {environment.fogStart, environment.fogEnd}; }

    void HoldCameraAt(float height, double seconds) {
        // The object with the water senses is a child of the rig, so this is what takes it below
        // or above the surface.
        At<Transform>("/CameraRig").SetPosition({0, height, 0});
        RunSeconds(seconds);
    }
};

TEST_F(SkyTest, TheDayStartsInAClearMorningAndAnHourPassesInHalfAMinute) {
    RunFrames();
    const float start = clock->timeOfDay;
    // The clock starts between 7 and 10; the extra 0.01 allows for the frame already run.
    EXPECT_NEAR(start, 8.5f, 1.51f);
    EXPECT_EQ(weather->CurrentWeather(), Weather::Clear);
    EXPECT_EQ(environment.fogColor.Hex(), clock->preset->FogColor.Evaluate(start / 24).Hex());
    // Entries 0 to 3 of the table are the ordinary tunes; one of them plays.
    EXPECT_THAT(Tracks(), ElementsAre(Lt(4)));
    // An hour in 30 s makes the shipped day 24 * 30 = 720 s long.
    RunSeconds(30);
    EXPECT_NEAR(clock->timeOfDay, start + 1, 0.01f);
}

TEST_F(SkyTest, AClockLeftAtItsOwnDayLengthTakesSevenMinutesForADay) {
    // This clock is spawned without settings beside the shipped one, so it shows the component's
    // default: 17.5 s an hour, or 420 s a day.
    const auto& bare = *Spawn("components: {TimeManager: {}}").GetComponent<TimeManager>();
    RunFrames();
    const float start = bare.timeOfDay;
    RunSeconds(17.5);
    EXPECT_NEAR(bare.timeOfDay, start + 1, 0.01f);
}

TEST_F(SkyTest, TheHudShowsHalfHoursAndDayOrNight) {
    struct Case {
        float hour;
        std::string label, icon;
    };
    // The label rounds down to the half hour, and 6 and 18 already belong to the new part of the
    // day. At 23.9999 just 0.003 s are left before midnight, so the frame that SetHour runs
    // carries the clock over to 00:00.
    for (const Case& time : {Case{5.98f, "05:30", "night"},
                             {6, "06:00", "day"},
                             {17.98f, "17:30", "day"},
                             {18, "18:00", "night"},
                             {23.9999f, "00:00", "night"}}) {
        SetHour(time.hour);
        EXPECT_EQ(At<Text>("/HUD/Main/Clock/Time").GetText(), time.label);
        EXPECT_EQ(IconOf("DayIcon"), time.icon);
        EXPECT_EQ(clock->CurrentTime() == FishTime::Day, time.icon == "day");
    }
}

TEST_F(SkyTest, OnlyMidnightChangesTheTune) {
    SetHour(22);
    BGMHelper::Play(FactorySFX::bgms()[5]);
    SetHour(23.99f);
    EXPECT_THAT(Tracks(), ElementsAre(5));
    // A fiftieth of an hour is 0.02, twice the 0.01 that was left at 23.99, so midnight falls
    // within this run.
    RunSeconds(clock->dayDuration / 24 / 50);  // Past midnight.
    EXPECT_THAT(Tracks(), ElementsAre(Lt(4)));
}

TEST_F(SkyTest, RainHoldsTheSunsColourWhileSkyAndFogGoOn) {
    SetHour(12);
    weather->ChangeWeather(Weather::Rain);
    // Copied by value, since the light itself may change in the frames that follow.
    const Color noon = DirectionalLight::Sun()->color;
    RunSeconds(4);
    SetHour(21);
    EXPECT_EQ(DirectionalLight::Sun()->color, noon);
    // The sky takes the hour as a share of the day: 21 / 24 = 0.875. The fog colour is read from
    // its gradient at the same place.
    EXPECT_NEAR(environment.sky->GetFloat("_SunriseToNight"), 0.875f, 1e-3f);
    EXPECT_EQ(environment.fogColor.Hex(), clock->preset->FogColor.Evaluate(0.875f).Hex());

    weather->ChangeWeather(Weather::Clear);
    RunFrames();
    EXPECT_NE(DirectionalLight::Sun()->color, noon);
}

TEST_F(SkyTest, ClearSpellsAlternateWithEachOtherWeatherAndItsEffects) {
    struct Look {
        std::string icon;
        float fogEnd, fogPosition;
    };
    const std::map<Weather, Look> looks{{Weather::Clear, {"clear", 1000, 0.14f}},
                                        {Weather::Rain, {"rain", 450, 0.45f}},
                                        {Weather::Windy, {"windy", 1000, 0.14f}},
                                        {Weather::Foggy, {"foggy", 110, 4}}};
    // With the clock held still, no midnight can change the music during this long run.
    clock->dayDuration = 0;
    RunSeconds(5);
    std::set<Weather> seen;
    for (int turn = 1; turn <= 24; ++turn) {
        const Weather before = weather->CurrentWeather();
        // Each turn begins 5 s after the last change, so this ends at 9.9 s, just under the
        // shortest spell. The 10.2 s allowed next reach 20.1 s, just over the longest.
        RunSeconds(4.9);
        ASSERT_EQ(weather->CurrentWeather(), before) << "a spell lasts 10 seconds at least";
        ASSERT_TRUE(RunUntil([&] { return weather->CurrentWeather() != before; }, 10.2));
        // Gives the blend time to end, so that the fog and sky values can be compared exactly.
        RunSeconds(5);

        const Weather now = weather->CurrentWeather();
        seen.insert(now);
        // The world starts clear, so odd turns bring another weather and even turns return to
        // Clear.
        EXPECT_EQ(now == Weather::Clear, turn % 2 == 0);
        EXPECT_EQ(IconOf("WeatherIcon"), looks.at(now).icon);
        EXPECT_EQ(environment.fogEnd, looks.at(now).fogEnd);
        EXPECT_EQ(environment.sky->GetFloat("_FogPosition"), looks.at(now).fogPosition);
        EXPECT_EQ(environment.sky->GetFloat("_BlendToRainy"), now == Weather::Rain ? 1 : 0);
        EXPECT_EQ(weather->rainEffect->IsEmitting(), now == Weather::Rain);
        EXPECT_EQ(weather->windEffect->IsEmitting(), now == Weather::Windy);
        // Track 6 belongs to the wind and has to give way when the wind ends.
        EXPECT_EQ(Tracks().at(0) == 6, now == Weather::Windy);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(SkyTest, TheWeatherGoesOnWithoutASkyOrAnIcon) {
    environment.sky = nullptr;
    // Leaves just the icon for clear weather, so whichever weather comes next has none.
    weather->sprites.resize(1);
    RunFrames();
    ASSERT_TRUE(RunUntil([&] { return weather->CurrentWeather() != Weather::Clear; }, 21));
    // Shorter than the shortest spell, so no second change can add to the count. The old icon
    // stays, and the warning comes once and not in each frame.
    RunSeconds(5);
    EXPECT_EQ(IconOf("WeatherIcon"), "clear");
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Không có sprite"), 1);
}

TEST_F(SkyTest, UnderWaterTheFogClosesInAndIgnoresTheWeatherUntilSurfacing) {
    const auto water = Material::Named("world/sea");
    // A camera 0.04 below zero does not yet count as under water.
    HoldCameraAt(-0.04f, 0.1);
    EXPECT_FALSE(UnderWaterEffects::IsUnderwater());
    // Diving alters the shared sea material, so its colour is kept here to prove that surfacing
    // restores it.
    const Color deep = water->GetColor("_DepthDeep");

    HoldCameraAt(-1, 0.5);
    EXPECT_EQ(FogRange(), Vec2(6.8f, 68));
    EXPECT_NE(water->GetColor("_DepthDeep"), deep);
    // The weather changes while the camera is below: the fog must not show it yet, but surfacing
    // must lead to the new weather's range and not to the one before the dive.
    weather->ChangeWeather(Weather::Foggy);
    RunSeconds(1);
    EXPECT_EQ(FogRange(), Vec2(6.8f, 68));

    HoldCameraAt(1, 0.5);
    EXPECT_EQ(FogRange(), Vec2(4, 110));
    EXPECT_EQ(water->GetColor("_DepthDeep"), deep);
}

TEST_F(SkyTest, SurfacingInTheWindClearsTheFogAsInFineWeather) {
    HoldCameraAt(-1, 0.5);
    weather->ChangeWeather(Weather::Windy);
    RunSeconds(1);
    HoldCameraAt(1, 0.5);
    // Wind has no fog range of its own, so the end is 1000 as in clear weather.
    EXPECT_EQ(FogRange(), Vec2(0, 1000));
}

TEST_F(SkyTest, ADiveOutlastsAWeatherBlendThatBeganJustBefore) {
    RunFrames();
    // The blend towards rain starts above water and would pull the fog's end to 450. The dive
    // follows at once, and its range must still hold after 4 s.
    weather->ChangeWeather(Weather::Rain);
    HoldCameraAt(-1, 4);
    EXPECT_EQ(FogRange(), Vec2(6.8f, 68));
}

TEST_F(SkyTest, TheVolumesFollowTheSavedSettings) {
    DataSettings::musicVolume().SetValue(0);
    RunFrames();
    EXPECT_EQ(Kivro::AudioManager::volumeMusic().value(), 0);
    // No frame runs between these writes and the checks, so a new value must take effect at once.
    DataSettings::musicVolume().SetValue(0.5f);
    DataSettings::soundVolume().SetValue(0.25f);
    EXPECT_EQ(Kivro::AudioManager::volumeMusic().value(), 0.5f);
    EXPECT_EQ(Kivro::AudioManager::volumeSound().value(), 0.25f);
}

// No frame runs in this test, so neither clock nor weather can change the music between the calls.
TEST_F(SkyTest, OneTrackPlaysAtATimeAndAStoppedOneIsForgotten) {
    const auto& tracks = FactorySFX::bgms();
    BGMHelper::Play(tracks[0]);
    BGMHelper::PlayWeatherBGM(tracks[4]);
    BGMHelper::PlayWeatherBGM(tracks[5]);
    EXPECT_THAT(Tracks(), ElementsAre(5));

    // The weather's track has the player that the background track had.
    BGMHelper::Stop();
    EXPECT_THAT(Tracks(), ElementsAre(5));
    BGMHelper::Play(tracks[0]);
    EXPECT_THAT(Tracks(), ElementsAre(0));

    // A restart would play the source again.
    const Ref<SoundSource> source = Scene::Find<SoundSource>();
    source->Stop();
    // Asking for the track that is already set does nothing, even though its source was stopped by
    // hand.
    BGMHelper::Play(tracks[0]);
    EXPECT_FALSE(source->IsPlaying());

    // A config from outside the table replaces the old track, so no entry is found any more.
    BGMHelper::Play(std::make_shared<Kivro::AudioConfig>());
    EXPECT_THAT(Tracks(), IsEmpty());
}

}  // namespace
