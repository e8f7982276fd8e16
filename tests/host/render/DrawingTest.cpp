/*
 * Renders small scenes and checks the colours of single pixels, along with draw statistics and
 * logged errors. Most tests place flat squares before the fixture's camera, which stands at z =
 * -10 and looks along +z, so a smaller z is nearer. Reading a colour draws the scene as it is at
 * that moment, which lets a test change something and look again. Shaders that a test needs for
 * itself are written to content files and loaded from there like shipped ones.
 */
#include "host/core/Screen.h"
#include "host/render/Environment.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/Window.h"
#include "support/RenderTest.h"

using namespace host;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DrawingTest : public RenderTest {
protected:
    // A material whose fragments take the colour that this GLSL gives to fragColor.
    std::shared_ptr<Material> Paint(const std::string& uniforms, const std::string& color,
                                    const std::string& more = "") {
        // The uniforms text goes in front of the fragment main(), so it can also carry an
        // #include. In the colour expression, "at" is the pixel's position as a share of the
        // target. Doubled braces are fmt's escape for single ones. Both file names are fixed, so a
        // second call overwrites the files of the first.
        WriteContent("shaders/paint.glsl", fmt::format(R"(#include "common.glsl"
#ifdef VERTEX
void main() {{ gl_Position = ToClip(WorldPosition(LocalToWorld())); }}
#else
{}
void main() {{ vec2 at = gl_FragCoord.xy * uPixelSize; fragColor = {}; }}
#endif)",
                                                       uniforms, color));
        WriteContent("materials/paint.yaml", "shader: shaders/paint.glsl\n" + more);
        return Material::Named("paint");
    }

    // A disabled camera like the main one, with a target of half the screen's size.
    Camera& AddSecondCamera() {
        return *Spawn(R"(
            position: [0, 0, -10]
            components:
              Camera: {enabled: false, orthographic: true, nearPlane: 1, farPlane: 21, target: {screenShare: 0.5}}
            )")
                    .GetComponent<Camera>();
    }
};

TEST_F(DrawingTest, XIsRightYIsUpAndPointsProjectOntoTheirPixels) {
    camera->orthographic = false;
    camera->fieldOfView = 90;
    AddSquare({5, 2, 0}, kRed);
    // With a 90 degree view, half the screen spans 10 units at distance 10. So x = 5 lands at 50 +
    // 25 = 75 and y = 2 at 50 + 10 = 60; the third number is the distance ahead, negative behind
    // the camera.
    EXPECT_THAT(camera->WorldToScreen({5, 2, 0}), IsNear(Vec3(75, 60, 10)));
    EXPECT_LT(camera->WorldToScreen({0, 0, -11}).z, 0);
    EXPECT_THAT(engine->Capture().At({75, 60}), LooksLike(kRed));
    EXPECT_THAT(engine->Capture().At({25, 60}), LooksLike(kBlack));

    Screen::Resize({200, 100});
    // The vertical angle is fixed, so a wider screen shows more at the sides: x becomes 100 + 25,
    // while y stays at 60.
    EXPECT_THAT(engine->Capture().At({125, 60}), LooksLike(kRed));
}

TEST_F(DrawingTest, OnlyFrontsAreDrawnEvenInAMirrorUnlessTheMaterialIsTwoSided) {
    MeshRenderer& square = AddSquare({}, kRed);
    // A negative scale reverses the winding of the triangles, which must not turn the front into a
    // back.
    square.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kRed));
    square.GetTransform().Rotate({0, 180, 0});
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kBlack));
    square.SetMaterial(Material::Named("foliage"));
    EXPECT_GT(ColorAt(0, 0).r, 0.5f);
}

TEST_F(DrawingTest, SunAmbientFogAndSkyComeFromTheSceneAndLeaveWithIt) {
    SceneObject& settings = Spawn(R"(
        components:
          DirectionalLight: {color: [1, 0, 0], intensity: 0.5}
          EnvironmentSettings:
            {ambientSky: [0, 0.5, 0], ambientGround: [0, 0, 0], fogColor: [0, 0, 1], sky: materials/gradientSky.yaml}
        )");
    AddSquare({}, kWhite).SetMaterial(Material::Named("lit"));
    // The sun gives 0.5 red. The square faces sideways, halfway between sky and ground, so it gets
    // half of the ambient green, 0.25.
    EXPECT_THAT(ColorAt(0, 0), LooksLike(Color{0.5f, 0.25f, 0}));
    EXPECT_THAT(ColorAt(4, 0), LooksLike(kBlue)) << "The horizon has the fog's colour.";

    Environment& environment = Environment::Current();
    environment.fog = true;
    environment.fogStart = 5;
    environment.fogEnd = 15;
    // At distance 10 the fog is halfway between 5 and 15, so half of the lit colour mixes with
    // half of the fog's blue.
    EXPECT_THAT(ColorAt(0, 0), LooksLike(Color{0.25f, 0.125f, 0.5f}));
    // The environment holds a material of its own, so changes to it don't reach the shared asset.
    EXPECT_NE(environment.sky, Material::Named("gradientSky"));

    settings.DestroyNow();
    EXPECT_THAT(ColorAt(4, 0), LooksLike(kBlack));
}

TEST_F(DrawingTest, KeywordsAndPropertyBlocksAffectOnlyTheirOwnRenderer) {
    MeshRenderer& lamp = AddSquare({-3, 0, 0}, kBlack);
    MeshRenderer& tinted = AddSquare({0, 0, 0}, kWhite);
    // Sharing the mesh makes these two squares alike except for the property block, so a tint that
    // leaked into a common draw would show here.
    AddSquare({3, 0, 0}, kWhite).mesh = tinted.mesh;
    lamp.OwnMaterials().front()->SetColor("_EmissionColor", kGreen);
    lamp.OwnMaterials().front()->SetKeyword("_EMISSION", true);
    tinted.properties.SetColor("_Color", kBlue);
    EXPECT_THAT(ColorAt(-3, 0), LooksLike(kGreen));
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kBlue));
    EXPECT_THAT(ColorAt(3, 0), LooksLike(kWhite));

    // After OwnMaterials() the renderer's material is its own copy, so this switches off the lamp
    // alone.
    lamp.GetMaterial()->SetKeyword("_EMISSION", false);
    EXPECT_THAT(ColorAt(-3, 0), LooksLike(kBlack));
    EXPECT_FALSE(Material::Named("glow")->HasProperty("_EmissionColor"));
}

TEST_F(DrawingTest, TransparentSurfacesBlendFromBackToFrontAndHideBehindOpaqueOnes) {
    for (auto [z, color] : {std::pair(1, kRed), {4, kWhite}, {2, kGreen}}) {
        AddSquare({0, 0, z}, color.WithAlpha(0.5f)).SetMaterial(Material::Named("line"));
    }
    AddSquare({0, 0, 3}, kBlue);
    // White at z = 4 is hidden by the opaque blue at 3. Green over blue gives (0, 0.5, 0.5), and
    // red over that gives (0.5, 0.25, 0.25). The squares are created in another order, so depth
    // has to decide.
    EXPECT_THAT(ColorAt(0, 0), LooksLike(Color{0.5f, 0.25f, 0.25f}));
}

TEST_F(DrawingTest, LikeRenderersShareADrawCallAndUnseenOnesCostNothing) {
    const auto mesh = AddSquare({-3, 0, 0}, kRed).mesh;
    const auto addCopy = [&](Vec3 position) -> MeshRenderer& {
        MeshRenderer& copy = AddSquare(position, kRed);
        copy.mesh = mesh;
        return copy;
    };
    AddSquare({0, 3, 1}, kGreen);
    // This copy spans x = 4.5 to 6.5 and still shows at the edge. The next ones must cost nothing:
    // one outside the view, one behind the camera, one 10 away with a draw distance of 9, one
    // disabled and one on a masked layer.
    addCopy({5.5f, 0, 2});
    addCopy({6.5f, 0, 0});
    addCopy({0, 0, -11});
    addCopy({0, 0, 0}).drawDistance = 9;
    addCopy({0, 0, 0}).SetEnabled(false);
    addCopy({0, 0, 0}).GetObject().SetLayer(Layer::Named("Water"));
    camera->cullingMask = LayerMask::All().Without(Layer::Named("Water"));

    EXPECT_THAT(ColorAt(-3, 0), LooksLike(kRed));
    EXPECT_THAT(ColorAt(4.8f, 0), LooksLike(kRed));
    EXPECT_THAT(ColorAt(0, 3), LooksLike(kGreen));
    // The two visible red squares share a mesh and one call; the green one has its own mesh and
    // needs a second. Three squares make 6 triangles.
    EXPECT_EQ(engine->LastDrawStats().drawCalls, 2);
    EXPECT_EQ(engine->LastDrawStats().triangles, 6);
}

TEST_F(DrawingTest, AnEditedMeshIsRedrawnEvenWhenItOutgrowsShortIndices) {
    MeshRenderer& square = AddSquare({}, kRed);
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kRed));
    MeshData& data = square.mesh->Edit();
    // Indices above 65535 don't fit into 16 bits. The square was drawn once before, so the switch
    // to wider ones has to happen on a mesh already in use.
    data.vertices.insert(data.vertices.begin(), 70000, Vertex());
    for (uint32_t& index : data.indices) index += 70000;
    // The padding moves too; left at the origin, it would stretch the bounds and pull their centre
    // away from x = 3.
    for (Vertex& vertex : data.vertices) vertex.position.x += 3;
    EXPECT_THAT(ColorAt(3, 0), LooksLike(kRed));
    EXPECT_THAT(square.GetBounds().center, IsNear(Vec3(3, 0, 0)));
}

TEST_F(DrawingTest, ASkinFollowsItsBones) {
    MeshRenderer& square = AddSquare({}, kRed);
    square.SetEnabled(false);
    MeshData& data = square.mesh->Edit();
    // The second bind pose undoes a rest position at y = 1. With that bone at y = 5 it moves
    // vertices up by 4, and at half weight by 2, so the top edge goes from 1 to 3. The bottom
    // vertices give both halves to bone 0 and stay.
    data.bindPoses = {Mat4(), Compose(-kUp, {}, Vec3(1))};
    for (const Vertex& vertex : data.vertices)
        data.weights.push_back({{0, vertex.position.y > 0, 0, 0}, {0.5f, 0.5f, 0, 0}});

    auto& skin = square.GetObject().AddComponent<SkinnedMeshRenderer>();
    skin.mesh = square.mesh;
    skin.materials = square.materials;
    skin.bones = {square.GetTransform(), SceneObject::Create("Head").GetTransform()};
    skin.bones[1]->SetPosition({0, 5, 0});
    EXPECT_THAT(ColorAt(0, 2.8f), LooksLike(kRed));
    EXPECT_THAT(ColorAt(0, 3.2f), LooksLike(kBlack));
    EXPECT_THAT(ColorAt(0, -0.8f), LooksLike(kRed));
}

TEST_F(DrawingTest, ACameraRenderedByHandIsRightInACaptureWithoutDrawingEveryFrame) {
    Camera& second = AddSecondCamera();
    MeshRenderer& fish = AddSquare({0, 3, 1}, kRed);
    MeshRenderer& sea = AddSquare({}, kWhite);
    sea.GetTransform().SetLocalScale(Vec3(5));
    sea.SetMaterial(
        Paint("uniform sampler2D _Grab, _GrabDepth;", "vec4(texture(_Grab, at).r, texture(_GrabDepth, at).r, 0, 1)"));
    // The target's depth has to become readable as _GrabDepth along with this, since the shader
    // samples both.
    PropertyBlock::Globals().SetTexture("_Grab", second.target);

    for (float x : {-3, 0, 3}) {
        RunFrames();
        fish.GetTransform().SetPosition({x, 3, 1});
        second.Render();
    }
    // No picture has been taken yet, so the renders by hand must not have drawn anything.
    EXPECT_EQ(DrawStats::Running().drawCalls, 0);
    // Red comes from the fish and 0.5 from its depth: it is 11 away, and (11 - 1) / (21 - 1) =
    // 0.5. Where the target is empty, red is 0 and depth is 1, which gives green.
    EXPECT_THAT(ColorAt(3, 3), LooksLike(Color{1, 0.5f, 0}));
    EXPECT_THAT(ColorAt(-3, 3), LooksLike(kGreen));

    // A single picture shows the moment at which it was taken.
    RunFrames(2);
    fish.GetTransform().SetPosition({0, -3, 1});
    second.Render();
    // The fish is gone before the picture is taken, so the target must show the scene as it was at
    // Render().
    fish.GetObject().DestroyNow();
    EXPECT_THAT(ColorAt(0, -3), LooksLike(Color{1, 0.5f, 0}));
}

TEST_F(DrawingTest, TheDepthFlagLetsTransparentSurfacesSeeWhatIsBehindThem) {
    camera->nearPlane = 1;
    camera->farPlane = 21;
    AddSquare({0, 0, 1}, kRed);
    AddSquare({}, kWhite)
        .SetMaterial(Paint("uniform sampler2D _CameraDepthTexture;",
                           "vec4(0, 0, texture(_CameraDepthTexture, at).r, 1)", "blend: Alpha"));
    // Without the flag the depth texture reads as 1. With it, the red square at distance 11 gives
    // 0.5.
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kBlue));
    camera->depthTextureMode.Add(DepthTextureMode::Depth);
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kBlue * 0.5f));
}

TEST_F(DrawingTest, CamerasDrawOverEachOtherInOrderOfDepth) {
    Camera& below = AddSecondCamera();
    below.target = nullptr;
    below.depth = -1;
    below.background = kGreen;
    // An empty mask draws no objects, so this camera contributes only its green background. The
    // main camera then clears just the depth and leaves that green around its square.
    below.cullingMask = {};
    below.SetEnabled(true);
    camera->clearMode = ClearMode::Depth;
    AddSquare({}, kRed);
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kRed));
    EXPECT_THAT(ColorAt(3, 0), LooksLike(kGreen));
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileIsReportedOnceAtItsLine) {
    WriteContent("shaders/broken.glsl", "// One.\nfloat Half() { return unheardOf; }\n");
    AddSquare({}, kRed).SetMaterial(Paint("#include \"broken.glsl\"", "vec4(Half())"));
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kBlack));
    // A second picture uses the broken shader again, but the error count must stay at one.
    engine->Capture();
    EXPECT_EQ(TakeCaughtErrors(), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "shaders/broken.glsl:2"), 1);
}

TEST_F(DrawingTest, EveryShippedMaterialCompiles) {
    for (const std::string& path : Assets::List("materials")) {
        EXPECT_NE(Assets::Load<Material>(path)->Program(), nullptr) << path;
    }
}

using WindowTest = HostTest;

TEST_F(WindowTest, AMissingDisplayIsAnErrorAndNotAnInvisibleWindow) {
    // SDL's offscreen driver can open a window that nobody sees, which must be refused when a real
    // one is asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_THAT([] { Window({.display = Display::Window}); }, ThrowsMessage<Error>(HasSubstr("there is no display")));
    EXPECT_FALSE(Window::HasContext());
    EXPECT_THROW(engine->Capture(), Error);
}
