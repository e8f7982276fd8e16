/*
 * Checks lines, particles, trails, sprites and shadows by the colour of pixels at chosen places,
 * and particle systems also by count and bounds. Scenes are spawned from text, time is advanced by
 * hand, and the expected values follow from speed, rate, lifetime and width. The particle test
 * that needs no picture uses the plainer host fixture.
 */
#include "host/render/LineRenderer.h"
#include "host/render/ParticleSystem.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/TrailRenderer.h"
#include "support/RenderTest.h"

using namespace host;

using EffectsTest = RenderTest;

TEST_F(EffectsTest, ALineBlendsItsColoursAndNeverGetsTooThinToSee) {
    const auto line = Spawn(R"(
        components:
          LineRenderer:
            {points: [[-4, 0, 0], [0, 0, 0], [4, 0, 0]], startWidth: 1, endWidth: 1, startColor: [1, 0, 0], endColor: [0, 0, 1]}
        )")
                          .GetComponent<LineRenderer>();
    // A quarter of the way along the line, the colour is three parts red and one part blue. A
    // width of 1 reaches 0.5 to each side, so 0.4 is inside and 0.6 is outside.
    EXPECT_THAT(ColorAt(-2, 0.4f), LooksLike(Color{0.75f, 0, 0.25f}));
    EXPECT_THAT(ColorAt(-2, 0.6f), LooksLike(kBlack));
    line->startWidth = line->endWidth = 0.001f;
    // The line is now far thinner than a pixel, but must still cover one at full strength.
    EXPECT_THAT(ColorAt(0, 0), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_F(EffectsTest, ParticlesWithAHeadStartAreUnderWayAtOnce) {
    const auto smoke = Spawn("components: {ParticleSystem: {headStart: 5, rate: 10, lifetime: 2, speed: 1}}")
                           .GetComponent<ParticleSystem>();
    // The head start is longer than a lifetime, so births and deaths already balance: 10 per
    // second living 2 seconds make 20.
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);
    EXPECT_GT(glm::length(smoke->GetBounds().Size()), 1.5f);
}

TEST_F(EffectsTest, ATrailFollowsItsObjectAndDiesAway) {
    SceneObject& boat = Spawn("components: {TrailRenderer: {lifetime: 1, startWidth: 1, endWidth: 1}}");
    for (int step = 0; step <= 8; ++step) {
        boat.GetTransform().SetPosition({step - 4, 0, 0});
        RunSeconds(0.2);
    }
    // The boat left x = 2 at step 6, so that part is about 0.6 seconds old and still visible. x =
    // -3 dates from step 1, 1.6 seconds back, which exceeds the lifetime of 1.
    EXPECT_THAT(ColorAt(2, 0), LooksLike(kWhite));
    EXPECT_THAT(ColorAt(-3, 0), LooksLike(kBlack));
    RunSeconds(1);
    EXPECT_THAT(ColorAt(2, 0), LooksLike(kBlack));
}

TEST_F(EffectsTest, ASpriteStandsUprightOnItsPivotAndCanFaceTheCamera) {
    // Two pixels, red above green, by way of a PNG file.
    Picture{{1, 2}, {0, 255, 0, 255, 255, 0, 0, 255}}.SavePng(DataFolder() / "flag.png");
    Assets::AddRoot(DataFolder());
    const auto flag = Spawn(R"(
        components:
          SpriteRenderer: {sprite: {image: {image: flag.png, smooth: false}, pivot: [0, 0], pixelsPerUnit: 0.5}}
        )")
                          .GetComponent<SpriteRenderer>();
    EXPECT_THAT(ColorAt(1, 3.5f), LooksLike(kRed));
    EXPECT_THAT(ColorAt(1, 0.5f), LooksLike(kGreen));
    EXPECT_THAT(ColorAt(-1, 0.5f), LooksLike(kBlack));

    flag->GetTransform().Rotate({0, 90, 0});
    // Turned by 90 degrees, the sprite is seen edge-on and vanishes until it faces the camera.
    EXPECT_THAT(ColorAt(1, 0.5f), LooksLike(kBlack));
    flag->facesCamera = true;
    flag->color.a = 0.5f;
    EXPECT_THAT(ColorAt(1, 0.5f), LooksLike(kGreen * 0.5f));
}

TEST_F(EffectsTest, AShadowDarkensTheGroundUnlessSwitchedOff) {
    camera->background = kWhite;
    camera->GetTransform().SetPose({0, 10, 0}, Euler(90, 0, 0));
    MeshRenderer& caster = AddSquare({}, kRed);
    caster.shadowRadius = 3;
    // There is no floor in the scene, so the shadow shows against the white background. The point
    // is about 1.4 from the caster, well within the radius of 3.
    EXPECT_LT(ColorAt(1, -1).r, 0.8f);
    caster.castsShadows = false;
    EXPECT_THAT(ColorAt(1, -1), LooksLike(kWhite));
}

TEST_F(EffectsTest, ParticlesFlyAndChangeColourAndOnlyLocalOnesMoveWithTheirObject) {
    for (const auto& [space, x] : {std::pair("World", 0), {"Local", 3}}) {
        SceneObject& spray = Spawn(fmt::format(R"(
            components:
              ParticleSystem:
                material: materials/line.yaml
                space: {}
                duration: 5
                bursts: [{{count: 1}}]
                speed: 3
                size: 1
                lifetime: 2
                colorOverLife: {{0: [1, 0, 0], 1: [0, 0, 1]}}
            )",
                                               space));
        RunSeconds(1);
        spray.GetTransform().SetPosition({3, 0, 0});
        // After 1 of its 2 seconds the particle is 3 units up and halfway from red to blue. The
        // move to x = 3 takes only the local one along; the other place, 3 - x, must be empty.
        EXPECT_THAT(ColorAt(x, 3), LooksLike(Color{0.5f, 0, 0.5f})) << space;
        EXPECT_THAT(ColorAt(3 - x, 3), LooksLike(kBlack)) << space;
        spray.DestroyNow();
    }
}

using ParticleTest = HostTest;

TEST_F(ParticleTest, PlayAndStopReachChildrenAndLeaveTheGamesChanceAlone) {
    // This is a copy, so it doesn't advance with the game's generator. If both give the same next
    // number at the end, the particles drew none from the game's.
    RandomGenerator untouched = Random();
    SceneObject& object = Spawn(R"(
        components:
          ParticleSystem: {playOnEnable: false, rate: 25, duration: 0.3, lifetime: 3, shape: Box, gravity: 1}
        children:
          - name: Splash
            components:
              ParticleSystem: {playOnEnable: false, looping: false, lifetime: 9, bursts: [{time: 0.5, count: 7}]}
        )");
    const auto rain = object.GetComponent<ParticleSystem>();
    const auto splash = object.GetTransform().Child(0).GetComponent<ParticleSystem>();
    RunSeconds(1);
    EXPECT_EQ(rain->ParticleCount(), 0);

    rain->Play();
    RunSeconds(2.02);
    // 2.02 seconds at 25 per second make 50.5, so 50 are born, and none is older than 3 seconds.
    // One round of 0.3 seconds yields 7.5, so the fraction has to carry over from round to round.
    EXPECT_EQ(rain->ParticleCount(), 50);
    // Falling for 2 seconds under gravity covers about 20 units.
    EXPECT_LT(rain->GetBounds().Min().y, -15);
    EXPECT_EQ(splash->ParticleCount(), 7);

    splash->Play();
    RunSeconds(0.6);
    // The burst comes 0.5 seconds after each Play(). The first 7 live for 9 seconds, so they are
    // still there.
    EXPECT_EQ(splash->ParticleCount(), 14);

    rain->Stop();
    EXPECT_FALSE(splash->IsEmitting());
    RunSeconds(1);
    EXPECT_GT(rain->ParticleCount(), 0);
    // This makes 3.1 seconds since Stop(), longer than the youngest particle can live.
    RunSeconds(2.1);
    EXPECT_EQ(rain->ParticleCount(), 0);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(EffectsTest, ParticlesThatComeTooNearTheCameraAreNotDrawn) {
    for (const auto& [z, expected] : {std::pair(-8.5f, kBlack), {-5.0f, kWhite}}) {
        SceneObject& gust = Spawn(fmt::format(R"(
            position: [0, 0, {}]
            components:
              ParticleSystem: {{material: materials/line.yaml, bursts: [{{count: 1}}], speed: 0, size: 2, lifetime: 5,
                               nearFade: 2}}
            )",
                                              z));
        RunSeconds(0.1f);
        // At z = -8.5 the particle is 1.5 from the camera, inside the nearFade distance of 2; at z
        // = -5 it is 5 away.
        EXPECT_THAT(ColorAt(0, 0), LooksLike(expected)) << z;
        gust.DestroyNow();
    }
}
