/*
 * Loads a shipped model as template, mesh and clip data, and checks that bones, skins, triangles
 * and animation keys agree on one coordinate space. Expected positions come from known placements
 * or from the sides on which parts must lie. Broken files and missing meshes have to raise errors
 * that name them.
 */
#include "host/render/Model.h"

#include "host/render/MeshRenderer.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "support/HostTest.h"

using namespace host;
using testing::HasSubstr;
using testing::ThrowsMessage;

using ModelTest = HostTest;

TEST_F(ModelTest, AModelIsATemplateWhoseSkinsAreBoundToItsBones) {
    Transform& angler = Spawn("{template: models/angler.glb, position: [5, 0, 0]}").GetTransform();
    EXPECT_EQ(angler.Child(0).Name(), "Hips");
    EXPECT_GT(angler.FindDescendant("HandR")->Position().x, 5) << "The right hand is on the right.";

    const auto skin = angler.Find("Skin0")->GetComponent<SkinnedMeshRenderer>();
    // The part after # picks one mesh from the file. The skin must use that same loaded asset
    // rather than a copy.
    EXPECT_EQ(skin->mesh, Assets::Load<Mesh>("models/angler.glb#Skin0"));
    EXPECT_EQ(skin->GetMaterial(), Material::Named("lit"));
    EXPECT_THAT(skin->GetBounds().center, IsNear(skin->mesh->GetBounds().center + Vec3(5, 0, 0)));
    ASSERT_GT(skin->bones.size(), 1u);
    for (size_t i = 0; i < skin->bones.size(); ++i) {
        const Mat4 pose = skin->bones[i]->LocalToWorld() * skin->mesh->Data().bindPoses[i];
        // In the rest pose, bone and bind pose cancel out to the model's own placement. Each bone
        // must therefore move a point by 5 along x, from (1, 2, 3) to (6, 2, 3).
        EXPECT_THAT(TransformPoint(pose, {1, 2, 3}), IsNear(Vec3(6, 2, 3))) << skin->bones[i]->Name();
    }
}

TEST_F(ModelTest, TrianglesFaceTheWayOfTheirNormalsEvenWhenCombinedInAMirror) {
    const auto imported = Assets::Load<Mesh>("models/angler.glb#Skin0");
    const std::array parts{Mesh::Part{imported.get()},
                           Mesh::Part{imported.get(), 0, Compose({9, 0, 0}, {}, {-1, 2, 1})}};
    const auto combined = Mesh::Combine(parts, Mesh::Submeshes::Separate);
    ASSERT_EQ(combined->SubmeshCount(), 2);
    EXPECT_EQ(combined->GetSubmesh(1).count, imported->GetSubmesh(0).count);
    EXPECT_GT(combined->GetBounds().Max().x, 9);

    const MeshData& data = combined->Data();
    for (size_t i = 0; i < data.indices.size(); i += 3) {
        // Indices count from the start of the combined vertices, in the second submesh too.
        const auto corner = [&](int k) { return data.vertices[data.indices[i + k]]; };
        const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The cross product follows the winding; a positive dot product means that it points to
        // the same side as the normal.
        ASSERT_GT(glm::dot(front, corner(0).normal), 0) << "triangle " << i / 3;
    }
}

TEST_F(ModelTest, ClipsAreInTheSameSpaceAsTheNodes) {
    const auto model = Assets::Load<Model>("models/angler.glb");
    const ModelClip* clip = model->FindClip("RodIdle");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 3);

    Transform& angler = Spawn("template: models/angler.glb").GetTransform();
    for (const ModelChannel& channel : clip->channels) {
        // The first key of each channel is applied by hand, which poses the model as at the start
        // of the clip.
        const Vec4 key = channel.values.front();
        Transform& node = *angler.FindDescendant(channel.node);
        if (channel.property == NodeProperty::Position) node.SetLocalPosition(key);
        // Keys store x, y, z, w, while the Quat constructor takes w first.
        if (channel.property == NodeProperty::Rotation) node.SetLocalRotation(Quat(key.w, key.x, key.y, key.z));
    }
    // Keys left in another space than the nodes could put the rod on the wrong side or behind the
    // angler.
    EXPECT_GT(angler.FindDescendant("RodSocket")->Position().x, 0);
    EXPECT_GT(angler.FindDescendant("RodSocket")->Position().z, 0);
}

TEST_F(ModelTest, FaultyFilesAreNamed) {
    // The first 5000 bytes keep the start of a real model but cut off the rest.
    WriteContent("models/cut.glb", Assets::ReadFile("models/angler.glb").substr(0, 5000));
    WriteContent("text.png", "not a picture");
    EXPECT_THAT([] { Assets::Load<Template>("models/cut.glb"); }, ThrowsMessage<Error>(HasSubstr("models/cut.glb")));
    EXPECT_THAT([] { Assets::Load<Mesh>("models/angler.glb#Hat"); }, ThrowsMessage<Error>(HasSubstr("no mesh 'Hat'")));
    EXPECT_THAT([] { Assets::Load<Texture>("text.png"); }, ThrowsMessage<Error>(HasSubstr("text.png")));
}
