/*
 * Renders small canvases and scene labels and reads the pixels back to check shapes, clipping,
 * batching and depth. The fixture spawns a canvas, and tests describe their graphics in YAML
 * beneath it. A captured row is reduced to a string of colour letters, which checks the order of
 * what is seen without fixing exact edges. Single pixels are read where the position of an edge
 * matters.
 */
#include "host/render/Sprite.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/WorldText.h"
#include "support/RenderTest.h"

using namespace host;

namespace {

// The canvas has no scaler, so a unit is one of the 100 by 100 pixels.
class CanvasDrawingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        canvas = Spawn("{rect: {}, components: {Canvas: {}}}").GetTransform();
    }

    SceneObject& Add(const std::string& yaml) { return Spawn(yaml, canvas); }

    // Three by three pixels: green with a red centre.
    static std::shared_ptr<Sprite> FramedSprite() {
        // Without mipmaps or smoothing each texel is drawn as a sharp block, so that the pure
        // colours can be recognised.
        const auto texture =
            std::make_shared<Texture>(Vec2i(3), TextureFormat::Rgba, Sampling{.mipmaps = false, .smooth = false});
        const std::span<uint8_t> bytes = texture->EditPixels();
        // Pixel 4 is the centre and gets its red byte set, the others their green. The same
        // statement makes each pixel opaque.
        for (int pixel = 0; pixel < 9; ++pixel) bytes[pixel * 4 + (pixel == 4 ? 0 : 1)] = bytes[pixel * 4 + 3] = 255;
        auto sprite = std::make_shared<Sprite>(texture);
        // One texel on each side is border, which leaves the red centre as the part that
        // stretches.
        sprite->border = Vec4(1);
        return sprite;
    }

    // The colours along a row of pixels, with each run of one pure colour as a letter: "kwk" is black, white, black.
    std::string Row(int y) {
        const Picture picture = engine->Capture();
        std::string runs;
        for (int x = 0; x < picture.size.x; ++x) {
            for (const auto& [letter, color] :
                 {std::pair('k', kBlack), {'w', kWhite}, {'r', kRed}, {'g', kGreen}, {'b', kBlue}}) {
                // Blended edge pixels match no colour and are skipped. A run interrupted only by
                // such pixels still counts as one.
                if (testing::Value(picture.At({x, y}), LooksLike(color)) && !runs.ends_with(letter)) runs += letter;
            }
        }
        return runs;
    }

    Color At(int x, int y) { return engine->Capture().At({x, y}); }

    Ref<Transform> canvas;
};

}  // namespace

TEST_F(CanvasDrawingTest, ABoxHasRoundCornersAndABorderAndFadesWithItsGroup) {
    SceneObject& box =
        Add("{rect: {size: 80}, components: {Image: {color: [1, 0, 0], box: {radius: 20, border: 5, borderColor: [0, "
            "0, 1]}}}}");
    EXPECT_EQ(Row(50), "kbrbk");
    // A box of 80 centred on 100 pixels spans 10 to 90, so pixel 10 is its first column. The point
    // (12, 12) is inside that square but outside the rounded corner.
    EXPECT_THAT(At(10, 50), LooksLike(kBlue));
    EXPECT_THAT(At(9, 50), LooksLike(kBlack));
    EXPECT_THAT(At(12, 12), LooksLike(kBlack));

    box.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // Half of red over the black background.
    EXPECT_THAT(At(50, 50), LooksLike(Color{0.5f, 0, 0}));
}

TEST_F(CanvasDrawingTest, FillsAndMasksCutAnImage) {
    // The mask shows pixels 20 to 80 of a pie that is larger than the canvas. The fill of 0.375 is
    // 135 degrees, measured from the y axis towards the x axis. The white points lie at about 39
    // and 112 degrees. The black ones are at about 158 degrees, on the unfilled side, and at 60
    // degrees but past the mask's edge.
    SceneObject& mask = Add(R"(
        rect: {size: 60}
        components: {RectMask: {}}
        children: [{name: Pie, rect: {size: 200}, components: {Image: {type: Filled, fillMethod: Radial, fillAmount: 0.375}}}]
    )");
    EXPECT_THAT(At(70, 75), LooksLike(kWhite));
    EXPECT_THAT(At(75, 40), LooksLike(kWhite));
    for (const Vec2i& outside : {Vec2i(60, 25), Vec2i(40, 70), Vec2i(85, 70)})
        EXPECT_THAT(At(outside.x, outside.y), LooksLike(kBlack));

    // Hides the pie along with its mask, so that the next image is alone on the canvas.
    mask.SetActive(false);
    Add("{rect: {anchor: Fill}, components: {Image: {type: Filled}}}").GetComponent<Image>()->SetFillAmount(0.3f);
    // A fill of 0.3 lights columns 0 to 29.
    EXPECT_THAT(At(29, 50), LooksLike(kWhite));
    EXPECT_THAT(At(30, 50), LooksLike(kBlack));
}

TEST_F(CanvasDrawingTest, SlicesKeepTheirBordersAndPicturesTheirAspect) {
    Image& sliced =
        *Add("{rect: {anchor: Fill}, components: {Image: {type: Sliced, nativeScale: 5}}}").GetComponent<Image>();
    sliced.SetSprite(FramedSprite());
    // The one-texel border is drawn 5 pixels wide, however far the centre stretches.
    EXPECT_THAT(At(4, 50), LooksLike(kGreen));
    EXPECT_THAT(At(6, 50), LooksLike(kRed));

    sliced.SetEnabled(false);
    Add("{rect: {size: [100, 30]}, components: {Image: {preserveAspect: true}}}")
        .GetComponent<Image>()
        ->SetSprite(FramedSprite());
    // The square sprite is fitted to the height of 30, so each texel covers 10 pixels and the
    // sides stay black.
    EXPECT_EQ(Row(50), "kgrgk");
}

TEST_F(CanvasDrawingTest, LikeGraphicsShareADrawCallUnlessThatWouldChangeWhatIsOnTop) {
    // Images and letters are added alternately, but the three columns do not overlap. All images
    // can therefore be drawn first and all letters after them, which makes two calls.
    for (int x : {-32, 0, 32}) {
        Add(fmt::format("{{rect: {{at: [{}, 0], size: [24, 60]}}, components: {{Image: {{color: [0, 0, 1]}}}}}}", x));
        Add(fmt::format("{{rect: {{at: [{}, 0]}}, components: {{Text: {{text: I, fontSize: 36}}}}}}", x));
    }
    EXPECT_EQ(Row(50), "kbwbkbwbkbwbk");
    EXPECT_EQ(engine->LastDrawStats().drawCalls, 2);

    Add("{rect: {size: 24}, components: {Image: {color: [1, 0, 0]}}}");
    // The red square overlaps the middle letter. Merged with the earlier images it would be drawn
    // beneath that letter, and white would show.
    EXPECT_EQ(Row(50), "kbwbkrkbwbk");
}

TEST_F(CanvasDrawingTest, OutlinesAndShadowsLieBehindTheirText) {
    Add(R"(
        rect: {}
        components:
          Text: {text: I, fontSize: 60, outlineWidth: 5, outlineColor: [1, 0, 0]}
          Shadow: {effectColor: [0, 1, 0], effectDistance: [8, 0]}
    )");
    // The shadow is shifted to the right, so green appears past the right outline only.
    EXPECT_EQ(Row(50), "krwrgk");
}

TEST_F(CanvasDrawingTest, ALabelInTheSceneIsHiddenByWhatIsInFrontOfIt) {
    WorldText& label =
        *Spawn("components: {WorldText: {text: '<color=#00FF00>I</color> I', fontSize: 5}}").GetComponent<WorldText>();
    EXPECT_EQ(Row(50), "kgkwk");
    // Nearer to the camera than the label and placed over its second letter.
    AddSquare({1.4f, 0, -1}, kRed);
    EXPECT_EQ(Row(50), "kgkrk");
    label.SetText("");
    EXPECT_EQ(Row(50), "krk");
}

TEST_F(CanvasDrawingTest, ALabelNearTheCameraKeepsAReadableSizeAndBesideItFadesAway) {
    camera->orthographic = false;
    // Twenty-metre letters five metres away would cover the view; they shrink to a few pixels' height.
    for (const auto& [z, fewestRows, mostRows] : {std::tuple(-5, 1, 8), {-9, 0, 0}}) {
        SceneObject& label =
            Spawn(fmt::format("{{position: [0, 0, {}], components: {{WorldText: {{text: I, fontSize: 20}}}}}}", z));
        const Picture picture = engine->Capture();
        // Counts the rows with at least one pixel that is not black, which gives the drawn height
        // of the letter.
        int litRows = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            bool lit = false;
            for (int x = 0; x < picture.size.x; ++x)
                lit = lit || !testing::Value(picture.At({x, y}), LooksLike(kBlack));
            litRows += lit;
        }
        EXPECT_GE(litRows, fewestRows) << z;
        EXPECT_LE(litRows, mostRows) << z;
        // Removed at once so that it cannot appear in the next picture.
        label.DestroyNow();
    }
}
