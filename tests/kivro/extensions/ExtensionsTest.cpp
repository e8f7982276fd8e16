/*
 * Pins down the results of small helpers for lists, transforms, rectangles, cameras, sprites,
 * animators, vectors, Halton points and spring motion. Tests that need objects describe them in
 * YAML, spawn them in the test host and compare the numbers they end up with. Steps within a test
 * often build on each other, because the helpers change the same list or transform in place, so
 * moving or removing a line can change the values expected further down. The Halton helper keeps
 * its position in static state, which its test resets halfway.
 */
#include <numeric>

#include "host/core/Screen.h"
#include "kivro/extensions/ExtensionsAnimator.h"
#include "kivro/extensions/ExtensionsArray.h"
#include "kivro/extensions/ExtensionsCamera.h"
#include "kivro/extensions/ExtensionsGameObject.h"
#include "kivro/extensions/ExtensionsList.h"
#include "kivro/extensions/ExtensionsRectTransform.h"
#include "kivro/extensions/ExtensionsSprite.h"
#include "kivro/extensions/ExtensionsSpriteRenderer.h"
#include "kivro/extensions/ExtensionsTransform.h"
#include "kivro/extensions/ExtensionsVector.h"
#include "kivro/extensions/LUtilsHaltonSequence.h"
#include "kivro/extensions/SpringMotion.h"
#include "support/HostTest.h"

using namespace host;
using namespace Kivro;
using testing::ElementsAre;

namespace {

using ExtensionsTest = HostTest;

TEST_F(ExtensionsTest, IndicesWrapOrClampAndAnEmptyListRaisesAnError) {
    using namespace ExtensionsList;
    std::vector<int> list{10, 11, 12, 13, 14};
    // With five items, index 7 wraps to 7 - 5 = 2 and clamps to 4, while -1 wraps to 4 and clamps
    // to 0. Index -5 must wrap to 0, which a plain remainder plus the size would miss by giving 5.
    for (const auto& [index, wrapped, clamped] : {std::tuple(7, 12, 14), {-1, 14, 10}, {-5, 10, 10}, {3, 13, 13}}) {
        EXPECT_EQ(GetLoop(list, index), wrapped);
        EXPECT_EQ(GetClamp(list, index), clamped);
    }
    EXPECT_EQ(ExtensionsArray::GetTry(list, 5), nullptr);
    // Index -1 wraps to the last slot, so the Pop that follows takes the 99 off again and leaves
    // four items for Resize to pad with a 7.
    SetLoop(list, -1, 99);
    EXPECT_EQ(Pop(list), 99);
    EXPECT_THAT(ExtensionsArray::Resize(list, 5, 7), ElementsAre(10, 11, 12, 13, 7));

    Resize(list, 0);
    EXPECT_TRUE(IsNullOrEmpty(&list));
    // On an empty list Pop answers with an empty result, whereas the calls below, which have to
    // hand back an item, throw.
    EXPECT_FALSE(Pop(list));
    EXPECT_THROW(Last(list), Error);
    EXPECT_THROW(GetLoop(list, 1), Error);
    EXPECT_THROW(GetClamp(list, 1), Error);
    EXPECT_THROW(GetRandom(list), Error);
}

TEST_F(ExtensionsTest, ShufflingMixesAllOfALongCollection) {
    std::vector<int> ordered(1000);
    std::iota(ordered.begin(), ordered.end(), 0);
    auto array = ordered;
    auto list = ordered;
    ExtensionsArray::Shuffle(array);
    ExtensionsList::Shuffle(list);
    for (const auto& shuffled : {array, list}) {
        EXPECT_TRUE(std::ranges::is_permutation(shuffled, ordered));
        // An even shuffle puts about half of the 500 small numbers into the second half. The
        // standard deviation is about 8, so a margin of 60 practically never fails by chance, yet
        // an unshuffled list, with a count of 0, does.
        EXPECT_NEAR(std::count_if(shuffled.begin() + 500, shuffled.end(), [](int n) { return n < 500; }), 250, 60);
    }
}

TEST_F(ExtensionsTest, AxisHelpersChangeOnlyTheirAxesInTheirSpace) {
    using namespace ExtensionsTransform;
    Transform& child = Spawn("{position: [10, 20, 30], scale: 2, children: [{name: A}]}").GetTransform().Child(0);
    // These two calls work in world space. The child starts at world (10, 20, 30) and ends at (12,
    // 24, 36); taking off the parent's position and halving for its scale gives the local (1, 2,
    // 3).
    SetXZ(child, 12, 36);
    TranslateY(child, 4);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(1, 2, 3)));
    SetLocalYZ(child, 5, 6);
    TranslateLocalXYZ(child, 1, 1, 1);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 6, 7)));

    SetScale(child, 5);
    // These calls multiply: (5, 5, 5) becomes (10, 15, 5), then (10, 30, 10).
    ScaleByXY(child, 2, 3);
    ScaleByYZ(child, 2);
    EXPECT_EQ(child.LocalScale(), Vec3(10, 30, 10));
    // Here the factors replace the scale; multiplying would have given (20, 90, 40).
    ScaleByXYZ(child, 2, 3, 4);
    EXPECT_EQ(child.LocalScale(), Vec3(2, 3, 4));

    SetRotationY(child, 90);
    RotateAroundX(child, 30);
    SetLocalRotationZ(child, 10);
    EXPECT_THAT(child.EulerAngles(), IsNear(Vec3(30, 90, 10)));
}

TEST_F(ExtensionsTest, TreeHelpersReachTheRightObjectsInOrder) {
    using namespace ExtensionsGameObject;
    SceneObject& root =
        Spawn("{name: R, children: [{name: C}, {name: A, children: [{name: D}]}, {name: B, active: false}]}");
    ExtensionsTransform::SortAlphabetically(root.GetTransform());
    SetLayerRecursively(root, Layer::Named("Water"));
    std::string visited;
    // Parents come before their children, and siblings in their sorted order. The exclamation mark
    // flags an object whose layer differs from the root's: the inactive B is visited here but was
    // passed over when the layer was set.
    ExtensionsTransform::RecursiveAction(root.GetTransform(), [&](Transform& part) {
        visited += part.Name() + (part.GetObject().GetLayer() == root.GetLayer() ? "" : "!");
    });
    EXPECT_EQ(visited, "RADB!C");

    DestroyChildren(root);
    // DestroyChildren takes effect with the next frame, so the children still count until then.
    // DestroyChildrenImmediate below needs no frame.
    EXPECT_EQ(root.GetTransform().ChildCount(), 3);
    RunFrames();
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);

    WriteContent("mark.yaml", "position: [1, 0, 0]");
    root.GetTransform().SetPosition({5, 0, 0});
    // The template's x of 1 is taken relative to the parent at 5, giving 6. With the last argument
    // true it is kept as a world position and stays 1.
    EXPECT_EQ(Create(*Assets::Load<Template>("mark.yaml"), root.GetTransform()).GetTransform().Position().x, 6);
    EXPECT_EQ(Create(*Assets::Load<Template>("mark.yaml"), root.GetTransform(), true).GetTransform().Position().x, 1);
    DestroyChildrenImmediate(root);
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);
}

TEST_F(ExtensionsTest, RectanglesAndCamerasAreMeasuredInTheirOwnUnits) {
    auto& rect = RectTransform::Of(
        Spawn("{rect: {size: [400, 200]}, scale: 2, children: [{name: A, rect: {at: 9}}]}").GetTransform().Child(0));
    ExtensionsRectTransform::StretchByParent(rect);
    ExtensionsRectTransform::SetWidth(rect, 100);
    EXPECT_EQ(rect.Size(), Vec2(100, 200));
    // One unit of the rectangle covers two world units because of the parent's scale of 2, hence 1
    // / 2.
    EXPECT_EQ(ExtensionsRectTransform::GetPixelPerUnit(rect), 0.5f);

    using namespace ExtensionsCamera;
    Screen::Resize({200, 100});
    Camera& camera = *Spawn("{position: [1, 2, 0], components: {Camera: {orthographic: true}}}").GetComponent<Camera>();
    SetWidth(camera, 8);
    // The screen is twice as wide as high, so a width of 8 means a height of 4. Around the camera
    // at (1, 2) that spans -3 to 5 and 0 to 4.
    EXPECT_EQ(Vec4(Left(camera), Right(camera), Bottom(camera), Top(camera)), Vec4(-3, 5, 0, 4));
}

TEST_F(ExtensionsTest, SpritesAreMeasuredAroundTheirPivots) {
    using namespace ExtensionsSprite;
    const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Vec2i(400, 200), TextureFormat::Alpha));
    sprite->pivot = {0, 0.5f};
    EXPECT_EQ(GetFixedHeight(*sprite, 10), 5);
    // The sprite measures 4 by 2 units, so filling 8 by 8 takes factors of 2 and 4. Keeping the
    // proportions uses the larger one for both axes, which covers the area instead of fitting
    // inside it.
    EXPECT_EQ(GetScale(*sprite, 8, 8, false), Vec3(2, 4, 1));
    EXPECT_EQ(GetScale(*sprite, 8, 8, true), Vec3(4, 4, 1));
    EXPECT_EQ(GetUVs(*sprite, true, false), (Edges{1, 1, 0, 0}));
    EXPECT_EQ(GetUVs(Sprite(), false, false), Edges());
    Edges edges{-2, 1, 2, -1};
    // Flipping sideways moves the pivot from the left edge to the right one, so the box from -2 to
    // 2 becomes -4 to 0. The vertical pivot is in the middle, so 1 and -1 stay.
    FixPosByPivot(*sprite, edges, true, false);
    EXPECT_EQ(edges, (Edges{-4, 1, 0, -1}));

    SceneObject& pair = Spawn("{position: [10, 0, 0], children: [{name: A}, {name: B, position: [5, 0, 0]}]}");
    EXPECT_EQ(ExtensionsGameObject::GetRendererBounds(pair).center, Vec3());
    for (Transform* child : pair.GetTransform().Children())
        child->GetObject().AddComponent<SpriteRenderer>().sprite = sprite;
    // Both sprites extend 4 units to the right of their pivots: A covers 10 to 14 and B 15 to 19,
    // together 9 wide.
    EXPECT_THAT(ExtensionsGameObject::GetRendererBounds(pair).Size(), IsNear(Vec3(9, 2, 0)));
}

TEST_F(ExtensionsTest, AClipIsFoundByName) {
    const auto model = Assets::Load<Model>("models/angler.glb");
    // The clip is added to the loaded model itself, and the animator spawned below finds it there
    // because it names the same asset path.
    model->clips.push_back({"Yawn", 2.5f});
    WriteContent("controller.yaml", "states: [{name: Yawn}]");
    const auto animator = Spawn(
                              "{template: models/angler.glb, components: {Animator: {model: models/angler.glb, "
                              "controller: controller.yaml}}}")
                              .GetComponent<Animator>();
    EXPECT_EQ(ExtensionsAnimator::GetLength(*animator, "Yawn"), 2.5f);
    EXPECT_EQ(ExtensionsAnimator::GetLength(*animator, "Nothing"), 0);
}

TEST_F(ExtensionsTest, VectorsTurnCounterClockwiseAndRoundHalvesToEven) {
    EXPECT_THAT(ExtensionsVector2::Rotate({2, 1}, 90), IsNear(Vec2(-1, 2)));
    // This angle is not counted from the x axis, where (-1, 0) would lie at 180.
    EXPECT_FLOAT_EQ(ExtensionsVector2::ToAngle({-1, 0}), 270);
    EXPECT_EQ(ExtensionsVector3::RoundToInt({0.5f, 1.5f, -2.5f}), Vec3i(0, 2, -2));
}

TEST_F(ExtensionsTest, HaltonPointsCarryInEachBase) {
    for (int i = 0; i < 5; ++i) LUtilsHaltonSequence::Increment(true, true, true);
    // The digits of 5 are mirrored behind the point: 101 in base 2 gives 5/8, 12 in base 3 gives
    // 2/3 + 1/9 = 7/9, and 10 in base 5 gives 1/25.
    EXPECT_THAT(LUtilsHaltonSequence::currentPosition, IsNear(Vec3(5 / 8.0f, 7 / 9.0f, 1 / 25.0f)));
    LUtilsHaltonSequence::Reset();
    EXPECT_EQ(LUtilsHaltonSequence::Increment(true, false, true), 1);
    EXPECT_THAT(LUtilsHaltonSequence::currentPosition, IsNear(Vec3(0.5f, 0, 0.2f)));
}

TEST_F(ExtensionsTest, OneSpringStepMatchesManySmallOnesAtAnyDamping) {
    constexpr double kFrequency = 3;
    constexpr int kSteps = 100000;
    // The ratios cover no damping, underdamping, critical damping and overdamping, whose exact
    // solutions take different forms.
    for (const float ratio : {0.0f, 0.4f, 1.0f, 2.5f}) {
        glm::dvec2 expected(2, -1);
        for (int i = 0; i < kSteps; ++i) {
            // The reference follows one second in tiny steps. Velocity is updated first and the
            // new value moves the position, which keeps the undamped case from gaining energy as
            // it swings.
            expected.y -= (kFrequency * kFrequency * (expected.x - 5) + 2 * ratio * kFrequency * expected.y) / kSteps;
            expected.x += expected.y / kSteps;
        }
        Vec2 state(2, -1);
        SpringMotion::CalcDampedSimpleHarmonicMotion(state.x, state.y, 5.0f, 1, kFrequency, ratio);
        EXPECT_THAT(state, IsNear(Vec2(expected))) << ratio;
    }
    Vec3 position(1);
    Vec3 velocity(2);
    // A frequency of 0 means no spring at all: the position stays put even though the velocity is
    // 2.
    SpringMotion::CalcDampedSimpleHarmonicMotion(position, velocity, Vec3(), 1, 0, 1);
    EXPECT_EQ(position, Vec3(1));
    EXPECT_EQ(velocity, Vec3(2));
}

}  // namespace
