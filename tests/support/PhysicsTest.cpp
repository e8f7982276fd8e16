/*
 * Builds static ground for physics tests out of boxes and height functions, on top of a host whose
 * layers SetUp writes into the content folder.
 */
#include "support/PhysicsTest.h"

#include "host/physics/BoxCollider.h"
#include "host/physics/MeshCollider.h"
#include "host/render/Mesh.h"

using namespace host;

void PhysicsTest::SetUp() {
    // Must come first, since WriteContent needs the folder that this makes.
    HostTest::SetUp();
    WriteContent("project.yaml", "{layers: [Default, Water, Ghost], ignoredContacts: {Ghost: [Default]}}");
}

SceneObject& PhysicsTest::AddBox(const std::string& name, Vec3 center, Vec3 size, Vec3 angles) {
    SceneObject& box = SceneObject::Create(name);
    box.GetTransform().SetPose(center, Euler(angles));
    // The collider gets no size of its own, so the scale sets it. AddFloor's centre of −1 and
    // height of 2 put the top at −1 + 2 / 2 = 0.
    box.GetTransform().SetLocalScale(size);
    box.AddComponent<BoxCollider>();
    return box;
}

SceneObject& PhysicsTest::AddTerrain(int cells, float cellSize, const std::function<float(float, float)>& height) {
    const auto corner = [&](int column, int row) {
        // Centres the grid: 3 cells of size 2 run from (0 − 1.5) × 2 = −3 to (3 − 1.5) × 2 = 3.
        const Vec2 at = (Vec2(column, row) - cells / 2.0f) * cellSize;
        return Vertex{.position = {at.x, height(at.x, at.y), at.y}};
    };
    MeshData data;
    for (int x = 0; x < cells; ++x) {
        for (int z = 0; z < cells; ++z)
            data.AddQuad(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z));
    }
    SceneObject& terrain = SceneObject::Create("Terrain");
    terrain.AddComponent<MeshCollider>([&](MeshCollider& collider) { collider.mesh = std::make_shared<Mesh>(data); });
    return terrain;
}
