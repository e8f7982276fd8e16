#include "assetgen/world/Backdrop.h"

#include "assetgen/world/Terrain.h"

namespace assetgen {
namespace {

constexpr float kTileSize = 100;
constexpr int kTileCells = 10;
// What the ground's shader fades the islands' slopes into.
constexpr Colour kAbyss = Hex(0x2B7FA8);

// It starts at the origin, since a tile's coordinates are rounded down.
Mesh SeaTile() {
    const auto corner = [](int x, int z) { return Vec3(x, 0, z) * (kTileSize / kTileCells); };
    Mesh tile;
    for (int x = 0; x < kTileCells; ++x) {
        for (int z = 0; z < kTileCells; ++z)
            tile.AddQuad(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z), kWhite);
    }
    return tile.Material("world/sea");
}

// Flat rings between the given radii, from the outside in. Fog is worked out at the corners, so it takes several.
Mesh Rings(const std::vector<float>& radii, float height, Colour colour) {
    Outline profile;
    for (float radius : radii) profile.emplace_back(radius, height);
    return Lathe(profile, 12, colour);
}

Mesh Cloud(Random& random) {
    Mesh cloud;
    for (float along : {-1.0f, 0.0f, 1.0f}) {
        const float size = random.Range(0.8f, 1.15f) * (along == 0 ? 1 : 0.62f);
        Mesh puff = Icosphere(1, 0, kWhite).Rotate(random.Offset(Vec3(180))).Scale(Vec3(1.35f, 0.95f, 1) * size);
        cloud.Add(puff.Move({along * 1.3f, size * 0.25f, random.Range(-0.3f, 0.3f)}));
    }
    return cloud.Warp([](Vec3 point) { return Vec3(point.x, std::max(point.y, point.y * 0.15f), point.z); });
}

Mesh Clouds() {
    constexpr int kClouds = 15;
    Random random(21);
    Mesh clouds;
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        const float height = cloud % 3 == 0 ? random.Range(200, 300) : random.Range(55, 160);
        const float yaw = (cloud + random.Range(-0.3f, 0.3f)) * 360 / kClouds;
        clouds.Add(
            Cloud(random).Scale(random.Range(20, 30) + height * 0.06f).Move({0, height, 720}).Rotate({0, yaw, 0}));
    }
    return clouds.Material("world/clouds");
}

// Each bird is modelled at the origin; its first texture coordinate tells the shader which one it is.
Mesh Gulls() {
    constexpr int kGulls = 7;
    const Mesh gull = Mesh()
                          .AddTriangle({0, 0, 0.45f}, {0.5f, 0.12f, 0.2f}, {0, 0, -0.2f}, kWhite)
                          .AddTriangle({0.5f, 0.12f, 0.2f}, {1.15f, 0, -0.2f}, {0.25f, 0.06f, 0}, Hex(0xC9D3DE))
                          .AddMirrorImage()
                          .Add(Tube({{0, 0, -0.6f}, {0, 0, 0.2f}, {0, 0, 0.7f}}, {0, 0.17f, 0}, 3, kWhite, Ends::Open));
    Mesh flock;
    for (int index = 0; index < kGulls; ++index) {
        flock.Add(Mesh(gull).EachVertex([&](Vertex& vertex) { vertex.uv.x = (index + 1.0f) / kGulls; }));
    }
    return flock.Material("world/gulls");
}

}  // namespace

Model Backdrop() {
    Model model;
    model.AddMesh("Tile", SeaTile());
    // No opacity is how the sea's shader tells the horizon from a tile.
    model.AddMesh("Horizon", Rings({1300, 1000, 600, 340, 175}, -0.3f, kClear).Material("world/sea"));
    model.AddMesh("Floor", Rings({1300, 200, 70, 40, 20, 8, 0}, kSeaFloor, kAbyss).Material("world/seaFloor"));
    model.AddMesh("Clouds", Clouds());
    model.AddMesh("Gulls", Gulls());
    return model;
}

}  // namespace assetgen
