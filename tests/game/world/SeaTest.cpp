/*
 * Checks the sea in the outdoor world: the tile grid round the player, the hours sent to the water
 * shader, the sheen of a single surface, the refraction camera and floating scenery. Tests lay the
 * tiles or spawn a component, move the player or the clock, run frames and read back what reached
 * the renderers, materials and transforms.
 */
#include "game/world/OutdoorsTest.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"

using namespace Game;
using namespace host;

namespace {

class SeaTest : public OutdoorsTest {
protected:
    // Spawns the tile manager under the world's player and clock, and runs a frame so that the
    // tiles exist on return. The returned transform is the parent of the tiles.
    Transform& LayTiles(std::string_view tile = "templates/world/SeaTile.yaml") {
        SceneObject& sea = Spawn(fmt::format(R"(
            components:
              TileManager:
                tilePrefab: {}
                waterMaterial: materials/world/sea.yaml
                characterParent: /Player/Body
                timeManager: /GameMaster
        )",
                                             tile));
        RunFrames();
        return sea.GetTransform();
    }

    void MovePlayer(Vec3 position) {
        At<Transform>("/Player/Body").SetPosition(position);
        RunFrames();
    }
};

TEST_F(SeaTest, TilesFollowThePlayerAndNewOnesGetTheLastKeyHour) {
    Transform& sea = LayTiles();
    const Ref<Transform> kept = sea.Find("Tile_0_0");
    SetHour(15);
    // Tiles are 100 wide, and the player's cell is found by rounding down: 120 gives 1 and -1
    // gives -1. Two cells to each side make 5 x 5 = 25 tiles, from -1 to 3 in x and from -3 to 1
    // in z.
    MovePlayer({120, 0, -1});

    EXPECT_EQ(sea.ChildCount(), 25);
    // Tile_0_0 lies in the old and the new grid, so it must be the same object and not a new one
    // of that name.
    EXPECT_TRUE(kept);
    EXPECT_FALSE(sea.Find("Tile_-2_0"));
    EXPECT_FALSE(sea.Find("Tile_0_2"));
    EXPECT_EQ(sea.Find("Tile_3_-3")->Position(), Vec3(300, 0, -300));
    // This tile was laid after the clock had reached 15, so the hour must be handed to new tiles
    // too.
    EXPECT_EQ(sea.Find("Tile_3_-3")->GetComponent<Renderer>()->properties.GetFloat("_TimeOfDay"), 15);
}

TEST_F(SeaTest, TheFirstKeyHourThatTheClockCrossesIsSent) {
    // The reference stays good because the player never moves here, so the first tile is not
    // replaced.
    const PropertyBlock& sent = LayTiles().Child(0).GetComponent<Renderer>()->properties;
    struct Step {
        float clock, hour, hoursLong;
    };
    // The key hours are 7, 15, 17 and 20. When a jump passes two of them the lower is sent: 7.5 to
    // 19.9 passes 15 and 17 and sends 15, while 19.5 to 7.5 goes round midnight past 20 and 7 and
    // sends 7.
    for (const Step step : {Step{14.9f, 7, 3},
                            {15.1f, 15, 2},
                            {19.5f, 17, 3},
                            {7.5f, 7, 3},
                            {19.9f, 15, 2},
                            {23.9f, 20, 11},
                            {0.1f, 20, 11},
                            {6.9f, 20, 11},
                            {7.1f, 7, 3}}) {
        SetHour(step.clock);
        EXPECT_EQ(sent.GetFloat("_TransitionStartHour"), step.hour) << step.clock;
        // Game hours become seconds: at 720 s a day, 3 hours last 3 * 720 / 24 = 90 s.
        EXPECT_FLOAT_EQ(sent.GetFloat("_TransitionDuration"), step.hoursLong * clock->dayDuration / 24) << step.clock;
    }
    EXPECT_FLOAT_EQ(sent.GetFloat("_TransitionStartTime"), Time::Now());
}

TEST_F(SeaTest, ATileWithoutAWidthIsReportedAndNoneIsLaid) {
    // One tile has no renderer at all, the other a renderer without a mesh; neither gives a width.
    WriteContent("bare.yaml", "name: Bare");
    WriteContent("meshless.yaml", "components: {MeshRenderer: {}}");
    for (const char* tile : {"bare.yaml", "meshless.yaml"}) {
        Transform& sea = LayTiles(tile);
        // Moving far away would call for new tiles, yet the error must not be logged again.
        MovePlayer({500, 0, 0});
        EXPECT_EQ(sea.ChildCount(), 0);
        EXPECT_EQ(CountLogged(LogLevel::Error, tile), 1);
    }
}

TEST_F(SeaTest, ASurfacesOwnSheenFollowsTheHour) {
    WriteContent("water.yaml", R"(
        shader: shaders/world/sea.glsl
        properties: {_SpecularIntensity: 1, _ReflectionProbeStrength: 0.5, _SpecularColor: "#FFFFFF"}
    )");
    const auto water = Spawn(R"(
        components:
          MeshRenderer: {}
          WaterWeatherControl: {waterMaterial: water.yaml, timeManager: /GameMaster, directionalLight: /Sky/Sun}
    )")
                           .GetComponent<Renderer>()
                           ->GetMaterial();
    // A day length of 0 holds the clock at each hour written below.
    clock->dayDuration = 0;

    struct Case {
        float hour, specular, reflection;
        Vec3 color;
    };
    // Values ease between key hours by smoothstep. At 7.75 a quarter of the span from 7 to 10 has
    // passed: 3 * 0.25² - 2 * 0.25³ = 0.156, so the reflection is 0.156 * 0.5 = 0.078. At 16 and
    // 18.5 the spans are half over, which gives plain midpoints.
    for (const Case& sheen : {Case{3, 0.0368f, 0, {0, 150, 251}},
                              {7.75f, 0.1873f, 0.0781f, {39.8f, 166.4f, 251.6f}},
                              {12, 1, 0.5f, {255, 255, 255}},
                              {16, 1, 0.5f, {255, 190, 177.5f}},
                              {18.5f, 0.5184f, 0.25f, {127.5f, 137.5f, 175.5f}},
                              {22, 0.0368f, 0, {0, 150, 251}}}) {
        SCOPED_TRACE(sheen.hour);
        SetHour(sheen.hour);
        EXPECT_NEAR(water->GetFloat("_SpecularIntensity"), sheen.specular, 1e-3f);
        EXPECT_NEAR(water->GetFloat("_ReflectionProbeStrength"), sheen.reflection, 1e-3f);
        EXPECT_THAT(Vec3(water->GetVector("_SpecularColor")) * 255.0f, IsNear(sheen.color, 0.2f));
    }
    EXPECT_THAT(Vec3(water->GetVector("_FakeLightDir")), IsNear(-At<Transform>("/Sky/Sun").Forward()));
    // The component changes the renderer's own material; the loaded asset keeps its 1.
    EXPECT_EQ(Assets::Load<Material>("water.yaml")->GetFloat("_SpecularIntensity"), 1);
}

TEST_F(SeaTest, TheRefractionCameraFeedsTheWaterAndNeverTheScreen) {
    RunFrames();
    const Camera& camera = At<Camera>("/CameraRig/WaterSenses");
    EXPECT_FALSE(camera.IsEnabled());
    // Stops the test here, because a null target could equal a missing texture in the checks
    // below.
    ASSERT_TRUE(camera.target);
    EXPECT_EQ(Material::Named("world/sea")->GetTexture("_GrabTexture"), camera.target);
    EXPECT_EQ(PropertyBlock::Globals().GetTexture("_GrabTexture"), camera.target);
}

TEST_F(SeaTest, FloatingScenerySettlesOnFlatWaterAndLeansOnASlope) {
    Transform& calm = Spawn("{position: [3, 1, 4], components: {SeaBoatFloating: {waveStrength: 0}}}").GetTransform();
    // Zero speed freezes the wave, so the slope under this object stays constant. A surface rising
    // by 0.5 per unit of x has the normal (-0.5, 1, 0).
    Transform& leaning = Spawn("components: {SeaBoatFloating: {waveSpeed: 0}}").GetTransform();
    RunSeconds(3);
    EXPECT_THAT(calm.Position(), IsNear(Vec3(3, 1.2f, 4)));
    EXPECT_THAT(calm.Up(), IsNear(kUp));
    EXPECT_THAT(leaning.Up(), IsNear(Normalized(Vec3(-0.5f, 1, 0)), 0.01f));
}

}  // namespace
