/*
 * Draws offscreen and reads colours back by world position. The camera and the display size set
 * here fix the scale that ColorAt relies on, so they must change together.
 */
#include "support/RenderTest.h"

using namespace host;

void RenderTest::SetUp() {
    HostTest::SetUp();
    camera = Spawn("{position: [0, 0, -10], components: {Camera: {orthographic: true}}}").GetComponent<Camera>();
}

void RenderTest::Configure(EngineOptions& options) {
    options.display = Display::Offscreen;
    options.size = {100, 100};
}

MeshRenderer& RenderTest::AddSquare(Vec3 position, Color color) {
    MeshData data = Mesh::UnitQuad().Data();
    for (Vertex& vertex : data.vertices) {
        // Stretches the quad about its centre: 0 becomes −1 and 1 stays 1.
        vertex.position = vertex.position * 2.0f - Vec3(1, 1, 0);
        vertex.color = color;
    }
    auto& square = SceneObject::Create("Square").AddComponent<MeshRenderer>();
    square.GetTransform().SetPosition(position);
    square.mesh = std::make_shared<Mesh>(data);
    square.SetMaterial(Material::Named("glow"));
    return square;
}

Color RenderTest::ColorAt(float x, float y) {
    // Ten world units cover 100 pixels, so world (−1, 2) is read at pixel (40, 70).
    return engine->Capture().At((Vec2(x, y) + 5.0f) * 10.0f);
}
