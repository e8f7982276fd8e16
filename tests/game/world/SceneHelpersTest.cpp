/*
 * Checks the small scene components that merge meshes, fade sprites, show the frame rate, bind
 * bones, face the camera and pick animation variants. Each test spawns its objects from inline
 * YAML, drives them by frames or direct calls and reads the result from the neighbouring renderer,
 * label or transform. The tests share no objects; AddSquare only serves the two about combining.
 */
#include <set>

#include "game/world/BoneMapper.h"
#include "game/world/RuntimeMeshCombiner.h"
#include "host/anim/Animator.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/Text.h"
#include "support/HostTest.h"

using namespace Game;
using namespace host;
using testing::ElementsAre;

namespace {

class SceneHelpersTest : public HostTest {
protected:
    // A unit square with its corner at this local position.
    static MeshRenderer& AddSquare(SceneObject& parent, Vec3 position, std::string_view material) {
        SceneObject& object = SceneObject::Create("Square", parent.GetTransform());
        object.GetTransform().SetLocalPosition(position);
        // Mesh and material are set inside the callback, so the renderer is complete when
        // AddComponent returns. Each square gets a Mesh object of its own.
        return object.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.mesh = std::make_shared<Mesh>(Mesh::UnitQuad().Data());
            renderer.SetMaterial(Material::Named(material));
        });
    }
};

// The district's turn and scale show that combined vertices are placed in the world exactly where
// the separate squares were.
TEST_F(SceneHelpersTest, CombiningGroupsByMaterialAndKeepsEverythingInPlace) {
    SceneObject& district = Spawn("{name: District, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    MeshRenderer& first = AddSquare(district, {0, 0, 0}, "glow");
    AddSquare(district, {2, 0, 0}, "lit");
    // The combiner takes in this square although its object is inactive: it supplies the second
    // half of the glow indices and the far edge of the bounds.
    AddSquare(district, {4, 0, 0}, "glow").GetObject().SetActive(false);
    MeshRenderer& skipped = AddSquare(district, {6, 0, 0}, "lit");

    // Combining happens during AddComponent, since the result is read below without a frame in
    // between. Settings made after the call would come too late.
    auto& combiner = district.AddComponent<RuntimeMeshCombiner>([&](RuntimeMeshCombiner& added) {
        // A null entry in the skip list has to be tolerated.
        added.meshFiltersToSkip = {nullptr, skipped};
        // The mask holds layers 5 and 3, and the object ends up on 3, the lower one, although 5
        // was put in first.
        added.setLayerAfterCombine = LayerMask::Of({5}).With({3});
        added.setChannelUVIndex = 2;
    });

    const Ref<MeshRenderer> result = district.GetComponent<MeshRenderer>();
    EXPECT_THAT(result->materials, ElementsAre(Material::Named("glow"), Material::Named("lit")));
    // A square has two triangles, so 6 indices: two glow squares give 12 and the one lit square
    // that is not skipped gives 6.
    EXPECT_EQ(result->mesh->GetSubmesh(0).count, 12u);
    EXPECT_EQ(result->mesh->GetSubmesh(1).count, 6u);
    // The last combined square ends at local x 4 + 1 = 5, doubled by the scale to 10. The quarter
    // turn points local x along -z, so z runs from 0 to -10 while x stays 10.
    EXPECT_THAT(result->GetBounds().Min(), IsNear(Vec3(10, 0, -10)));
    EXPECT_THAT(result->GetBounds().Max(), IsNear(Vec3(10, 2, 0)));
    EXPECT_FALSE(first.IsEnabled());
    EXPECT_TRUE(first.GetObject().IsActive()) << "its colliders must stay";
    EXPECT_TRUE(skipped.IsEnabled());
    EXPECT_EQ(district.GetLayer().index, 3);
    EXPECT_EQ(result->properties.GetFloat("_UVChannelIndex"), 2);
    EXPECT_FALSE(result->castsShadows);

    const std::shared_ptr<Mesh> combined = result->mesh;
    // Switching the component off and on must not combine again, so the mesh pointer stays the
    // same.
    combiner.SetEnabled(false);
    combiner.SetEnabled(true);
    EXPECT_EQ(result->mesh, combined);
}

TEST_F(SceneHelpersTest, CombiningIntoOneMaterialCanDestroyNestedChildren) {
    SceneObject& district = Spawn("name: District");
    // The lit square is a child of the glow one, so it must be merged before its parent's
    // destruction takes it along.
    AddSquare(AddSquare(district, {}, "glow").GetObject(), {2, 0, 0}, "lit");

    auto& combiner = district.AddComponent<RuntimeMeshCombiner>([](RuntimeMeshCombiner& added) {
        added.createMultiMaterialMesh = false;
        added.SetDestroyCombinedChildren(true);
    });

    const Ref<MeshRenderer> result = district.GetComponent<MeshRenderer>();
    // With a single material the first square's one covers both, and their 2 x 6 indices share one
    // submesh.
    EXPECT_THAT(result->materials, ElementsAre(Material::Named("glow")));
    EXPECT_EQ(result->mesh->GetSubmesh(0).count, 12u);
    EXPECT_EQ(district.GetTransform().ChildCount(), 0);

    // Destroying and deactivating the children exclude each other: setting either flag clears the
    // other.
    EXPECT_FALSE(combiner.DeactivateCombinedChildrenMeshRenderers());
    combiner.SetDeactivateCombinedChildren(true);
    EXPECT_FALSE(combiner.DestroyCombinedChildren());
}

// The sign starts fully transparent at distance 9, which counts as near; the later step to -2
// makes it 11, which does not.
TEST_F(SceneHelpersTest, TheFaderShowsWhatIsNearAndBringsBackWhatItHid) {
    SceneObject& sign =
        Spawn(R"({name: Sign, position: [9, 0, 0], components: {SpriteRenderer: {color: "#FFFFFF00"}}})");
    const Color& color = sign.GetComponent<SpriteRenderer>()->color;
    Transform& walker = Spawn("components: {PlayerFader: {spriteObjects: [/Sign]}}").GetTransform();

    RunSeconds(0.25);
    // Alpha rises by about 2 a second, so 0.25 s gives 0.5. The 0.3 s of fading out below would
    // take off 0.6, enough to reach zero and deactivate the sign.
    EXPECT_NEAR(color.a, 0.5f, 0.04f);
    walker.SetPosition({-2, 0, 0});
    RunSeconds(0.3);
    EXPECT_FALSE(sign.IsActive());
    walker.SetPosition({});
    RunFrames();
    EXPECT_TRUE(sign.IsActive());

    // The fader still lists the sign, so it has to get through frames in which its target is gone.
    sign.Destroy();
    RunFrames(2);
}

TEST_F(SceneHelpersTest, TheFrameRateLabelSettlesOnTheRealRate) {
    const Ref<Text> label = Spawn("{rect: {}, components: {Text: {}, CheckFPS: {fpsText: .}}}").GetComponent<Text>();
    // Rates are rounded up: 1 / 0.03 = 33.3 shows as 34, 1 / 0.07 = 14.3 as 15 and 1 / 0.015 =
    // 66.7 as 67.
    for (const auto& [seconds, text, color] :
         {std::tuple{0.03, "FPS: 34", "FFEB04"}, {0.07, "FPS: 15", "FF0000"}, {0.015, "FPS: 67", "00FF00"}}) {
        // One label serves all three cases, so 100 frames give it time to leave the previous rate
        // behind.
        for (int frame = 0; frame < 100; ++frame) engine->RunFrame(seconds);
        EXPECT_EQ(label->GetText(), text);
        EXPECT_EQ(label->GetColor().Hex(), color);
    }
}

// The root is first called Pelvis, so the lookup of Hips fails and must leave the bones untouched.
// Renaming it lets a second TryLoad succeed on the same component.
TEST_F(SceneHelpersTest, BonesAreBoundByNameOnlyIfTheRootBoneIsThere) {
    SceneObject& rig = Spawn(R"(
        children:
          - {name: Pelvis, children: [{name: Hand}, {name: Head}]}
          - name: Coat
            position: [1, 2, 3]
            components:
              SkinnedMeshRenderer: {}
              BoneMapper: {skinnedMeshRenderer: ., rootBone: Hips, bones: [Head, Hand]}
    )");
    const auto coat = rig.GetComponentInChildren<SkinnedMeshRenderer>();
    Transform& hips = rig.GetTransform().Child(0);

    coat->GetComponent<BoneMapper>()->TryLoad();
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Root bone not found"), 1);
    EXPECT_TRUE(coat->bones.empty());

    hips.GetObject().SetName("Hips");
    coat->GetComponent<BoneMapper>()->TryLoad();
    EXPECT_EQ(coat->rootBone.Get(), &hips);
    // Bones follow the order of the list, Head before Hand, and not the order of the children in
    // the rig.
    EXPECT_TRUE(coat->bones == (std::vector{hips.Find("Head"), hips.Find("Hand")}));
    // Binding also moves the coat from (1, 2, 3) to its parent's origin.
    EXPECT_EQ(coat->GetTransform().LocalPosition(), Vec3());
}

TEST_F(SceneHelpersTest, AMarkerTurnsToTheCameraWithoutTilting) {
    Transform& marker = Spawn("components: {LookAtCamera: {}}").GetTransform();
    Transform& plate = Spawn("components: {LookAtCamera: {isReverseLook: true}}").GetTransform();
    // There is no camera yet, and the markers must cope with that.
    RunFrames();
    const auto camera = Spawn("{position: [5, 9, 0], components: {Camera: {}}}").GetComponent<Camera>();
    RunFrames();
    // The camera's height of 9 is ignored: from the origin, (5, 9, 0) flattens to +x, and the
    // reversed plate faces -x.
    EXPECT_THAT(marker.Forward(), IsNear(kRight));
    EXPECT_THAT(plate.Forward(), IsNear(-kRight));

    camera->GetTransform().SetPosition({0, 9, 0});
    RunFrames();
    EXPECT_THAT(marker.Forward(), IsNear(kRight)) << "from straight above there is no way to face";
}

TEST_F(SceneHelpersTest, EnteringAStateDrawsEveryVariantOfItsRange) {
    WriteContent("variants.yaml",
                 "{parameters: [Random], states: [{name: Idle, behaviours: [RandomBehavior: {range: 3}]}]}");
    const auto animator = Spawn(R"(
        template: models/angler.glb
        components: {Animator: {model: models/angler.glb, controller: variants.yaml}}
    )")
                              .GetComponent<Animator>();
    std::set<float> drawn;
    // The range excludes its upper end, so 3 allows 0, 1 and 2. With even draws, 40 entries miss
    // one of them less than once in a million runs.
    for (int entry = 0; entry < 40; ++entry) {
        // Playing the state that is already current counts as entering it again.
        animator->Play("Idle");
        RunFrames();
        drawn.insert(animator->GetFloat("Random"));
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2));
}

}  // namespace
