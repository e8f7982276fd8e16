/*
 * Builds plants, rocks and corals out of a few coloured triangles each, as props that stand on the
 * origin. Small helpers shape a leaf, a lump or a spike, and each builder turns and moves copies
 * of them into place, then sets the solids and the radius where the defaults do not fit. Open ends
 * and removed undersides are sunk into the ground or into another part, so moving a piece can
 * expose a hole. Turns and shades come from loop counters, positions and seeds, so that a prop
 * comes out the same each time.
 */
#include "assetgen/world/Nature.h"

namespace assetgen {
namespace {

constexpr Colour kFrond = Hex(0x3FAE4E);
constexpr Colour kFrondTip = Hex(0x8EDB5A);
constexpr Colour kBasalt = Hex(0x565068);

// An arching leaf along +z, folded down the middle.
Mesh Frond(float length, float rise) {
    const Vec3 root{0};
    const Vec3 ridge{0, rise, length * 0.5f};
    const Vec3 tip{0, rise - length * 0.42f, length};
    // The edge lies lower than the ridge, which makes the fold. A leaf of length 3.9 and rise 0.75
    // climbs to 0.75 halfway along and ends about 0.89 below its root.
    const Vec3 edge{length * 0.19f, rise - length * 0.13f, length * 0.52f};
    return Mesh()
        .AddTriangle(root, ridge, edge, kFrond)
        .AddTriangle(ridge, tip, edge, Mix(kFrond, kFrondTip, 0.6f))
        .AddMirrorImage()
        .Material(kFoliage);
}

// A lumpy ball that is lighter on top.
Mesh Clump(Vec3 radii, Vec3 centre, Colour colour, std::uint32_t seed) {
    // Jitter and paint work on the round ball, before it is stretched, so the lumps grow with the
    // radii and the shading follows the ball's own normals. Turning before scaling keeps the radii
    // along x, y and z.
    return Icosphere(1, 0, colour)
        .Jitter(Vec3(0.14f), seed)
        .PaintFaces([&](const Triangle& face) { return Shade(colour, 1 + 0.12f * face.Normal().y); })
        .Rotate({0, seed * 37.0f, 0})
        .Scale(radii)
        .Move(centre);
}

bool IsBuried(const Triangle& face) {
    // True for faces within about 45 degrees of straight down. It looks only at the direction, so
    // it suits shapes whose underside is sunk in the ground.
    return face.Normal().y < -0.7f;
}

Mesh Spike(Vec3 from, Vec3 to, float radius, Colour colour) {
    // Tapers to a point at `to`; the end at `from` is open and needs something to hide it.
    return Tube({from, to}, {radius, 0}, 3, colour, Ends::Open);
}

}  // namespace

Prop Palm(std::string name, float height, float lean) {
    const Vec3 top{0, height, lean};
    // Two thirds of the lean is reached at half the height, so the trunk bends low down and
    // straightens towards the crown.
    const Points spine = Spline({{0, -0.5f, 0}, {0, height * 0.5f, lean * 0.68f}, top}, 4);
    Prop palm{std::move(name),
              Tube(spine, {0.4f, 0.28f, 0.23f, 0.18f}, 4, {kDarkWood, Hex(0xAD7640), kWood}, Ends::Open)};
    for (int leaf = 0; leaf < 9; ++leaf) {
        // Leaves 0, 3 and 6 are shorter and rise more steeply, which gives an upper tier at 0, 120
        // and 240 degrees.
        const bool isUpper = leaf % 3 == 0;
        palm.mesh.Add(Frond(isUpper ? 3.0f : 3.9f, isUpper ? 1.6f : 0.75f).Rotate({0, leaf * 40.0f, 0}).Move(top));
    }
    // Covers the open top of the trunk where the leaves meet.
    palm.mesh.Add(Ellipsoid({0.5f, 0.4f, 0.5f}, 4, 2, Hex(0x6E4524)).Move(top - kUp * 0.25f));
    palm.standIn = Spike({0, 0, 0}, top, 0.35f, kDarkWood);
    for (int leaf = 0; leaf < 5; ++leaf) {
        Mesh blade = Mesh().AddTriangle({0, -0.7f, 3.5f}, {0.7f, 0, 0}, {-0.7f, 0.9f, 0.6f}, kFrond);
        palm.standIn.Add(blade.Material(kFoliage).Rotate({0, leaf * 72.0f, 0}).Move(top));
    }
    // Only the lower trunk stops the player, from 0.3 below the ground to 2.3 above it, moved
    // slightly along the lean.
    palm.solids = {SolidBlock({0.55f, 2.6f, 0.7f}, {0, -0.3f, lean * 0.15f})};
    palm.radius = 1.8f;
    return palm;
}

Prop Tree(std::string name, Colour leaves) {
    Prop tree{std::move(name), Tube({{0, -0.6f, 0}, {0.1f, 3.4f, 0}}, {0.5f, 0.28f}, 5, kDarkWood, Ends::Open)};
    // The ball reaches down to about 2.7, so the trunk's open top at 3.4 is hidden inside it.
    tree.mesh.Add(Clump({2.7f, 2.3f, 2.7f}, {0, 5, 0}, leaves, 1));
    tree.mesh.Add(Clump({1.7f, 1.4f, 1.7f}, {1.7f, 3.9f, 0.7f}, Shade(leaves, 0.9f), 2));
    tree.standIn = Ellipsoid(Vec3(2.5f), 4, 2, leaves).Move({0, 4.6f, 0});
    tree.solids = {SolidBlock({0.7f, 3.4f, 0.7f}, {0, -0.4f, 0})};
    tree.radius = 2.4f;
    return tree;
}

Prop CharredTree() {
    constexpr Colour kBark = Hex(0x3B2F36);
    Prop tree{"CharredTree",
              Tube({{0, -0.5f, 0}, {0.2f, 2.2f, 0}, {-0.3f, 5, 0.2f}}, {0.4f, 0.25f, 0}, 4, kBark, Ends::Open)};
    // Both branches start inside the trunk, which hides their open ends.
    tree.mesh.Add(Spike({0.2f, 2, 0}, {1.8f, 3.9f, 0.3f}, 0.2f, kBark));
    tree.mesh.Add(Spike({0.1f, 2.6f, 0}, {-1.3f, 3.8f, -0.9f}, 0.17f, kBark));
    tree.solids = {SolidBlock({0.55f, 3, 0.55f}, {0, -0.3f, 0})};
    return tree;
}

Prop Bush(std::string name, Colour leaves, Colour blossom) {
    const Mesh body = Clump({1.15f, 0.9f, 1.15f}, {0, 0.35f, 0}, leaves, 3).RemoveIf(IsBuried);
    Prop bush{std::move(name), body};
    // Every third face gets a blossom, which is the face shrunk to 30 percent about its centre and
    // lifted by 0.03 so that it does not flicker against the leaves. The faces are read from
    // `body`, as adding to the bush's own mesh while holding a reference into it could leave that
    // reference dangling.
    for (std::size_t face = 0; face < body.triangles.size(); face += 3) {
        const Triangle& under = body.triangles[face];
        const auto corner = [&](int index) {
            return glm::mix(under.Centre(), under.corners[index].position, 0.3f) + under.Normal() * 0.03f;
        };
        bush.mesh.AddTriangle(corner(0), corner(1), corner(2), blossom);
    }
    return bush;
}

Prop Flowers(std::string name, Colour petals) {
    Prop flowers{.name = std::move(name), .radius = 0.6f};
    for (Vec3 head : {Vec3(0.4f, 0.5f, 0), Vec3(-0.3f, 0.62f, 0.3f), Vec3(-0.1f, 0.42f, -0.45f)}) {
        const Vec3 foot{head.x * 0.6f, -0.15f, head.z * 0.6f};
        flowers.mesh.AddTriangle(foot - kRight * 0.07f, head, foot + kRight * 0.07f, kFrond);
        Mesh bloom =
            Polygon(Ellipse(Vec2(0.19f), 5), petals).Add(Polygon(Ellipse(Vec2(0.08f), 3), kSun).Move({0, 0, 0.02f}));
        // The flower is tilted back to look upwards. Its yaw comes from the height of the head,
        // which spreads the three apart: 0.5, 0.62 and 0.42 give 550, 682 and 462 degrees, or 190,
        // 322 and 102.
        flowers.mesh.Add(bloom.Rotate({-55, head.y * 1100, 0}).Move(head));
    }
    flowers.mesh.Material(kFoliage);
    return flowers;
}

Prop Tuft(std::string name, Colour blades, float height) {
    Prop tuft{.name = std::move(name), .radius = 0.4f};
    for (int blade = 0; blade < 4; ++blade) {
        // Each blade is shorter than the last, at 1, 0.88, 0.76 and 0.64 times the height. The
        // roots stay 0.15 below the ground whatever the height.
        const Vec3 tip = Vec3(0, 1 - 0.12f * blade, 0.45f) * height;
        Mesh leaf = Mesh().AddTriangle({-0.16f, -0.15f, 0}, tip, {0.16f, -0.15f, 0}, Shade(blades, 1 + 0.06f * blade));
        tuft.mesh.Add(leaf.Rotate({0, blade * 97.0f, 0}).Material(kFoliage));
    }
    return tuft;
}

Prop Rock(std::string name, Colour colour, std::uint32_t seed) {
    return {.name = std::move(name),
            .mesh = Clump({1.25f, 1.05f, 1.05f}, {0, 0.2f, 0}, colour, seed).RemoveIf(IsBuried).Mottle(0.05f, seed),
            .solids = {SolidBlock({1.5f, 1.6f, 1.3f}, {0, -0.6f, 0})},
            .radius = 1.3f};
}

Prop BasaltColumns() {
    Prop columns{.name = "BasaltColumns", .solids = {SolidBlock({2.4f, 3.6f, 2.2f}, {0, -1, 0})}, .radius = 2};
    for (Vec3 top : {Vec3(0, 3.4f, 0.6f), Vec3(0.75f, 2.4f, -0.5f), Vec3(-0.7f, 1.6f, -0.45f)}) {
        // The y of `top` is the height above the ground, and the extra 1 is the part below it.
        // Taller columns are lighter: 3.4 gives a shade of 1.14, and 1.6 gives 0.96.
        Mesh column = Cylinder(0.8f, top.y + 1, 5, Shade(kBasalt, 0.8f + top.y * 0.1f)).RemoveIf(IsBuried);
        columns.mesh.Add(column.Move({top.x, -1, top.z}));
    }
    return columns;
}

Prop EmberCrystal() {
    Mesh shards = Spike({0, -0.3f, 0}, {0.1f, 1.5f, 0}, 0.4f, kLava)
                      .Add(Spike({0.2f, -0.3f, 0}, {0.8f, 0.8f, 0.2f}, 0.3f, kSun))
                      .Add(Spike({-0.2f, -0.3f, 0}, {-0.6f, 0.7f, -0.4f}, 0.3f, kCoral));
    return {"EmberCrystal", shards.Mottle(0.18f, 4).Material(kGlow)};
}

Prop Starfish() {
    Prop starfish{.name = "Starfish", .radius = 0.5f};
    for (int arm = 0; arm < 5; ++arm) {
        // Half an arm, whose mirror image makes the other half.
        Mesh point = Mesh().AddTriangle({0, 0.16f, 0}, {0, 0.02f, 0.42f}, {0.11f, 0.02f, 0.15f}, kCoral);
        starfish.mesh.Add(point.AddMirrorImage().Rotate({0, arm * 72.0f, 0}));
    }
    return starfish;
}

Prop Reeds() {
    Prop reeds = Tuft("Reeds", Hex(0x6DB843), 1.7f);
    for (Vec3 head : {Vec3(0.25f, 1.9f, 0), Vec3(-0.2f, 1.6f, 0.2f)}) {
        reeds.mesh.Add(Spike({0, -0.2f, 0}, head, 0.05f, kFrond));
        reeds.mesh.Add(Ellipsoid({0.09f, 0.28f, 0.09f}, 3, 2, kDarkWood).Move(head));
    }
    return reeds;
}

Prop LilyPads() {
    Prop lilies{.name = "LilyPads", .floats = true};
    // Here y is the radius of the pad, not its height: every pad lies at 0.1. Smaller pads are
    // lighter.
    for (Vec3 pad : {Vec3(0, 0.6f, 0), Vec3(0.9f, 0.4f, 0.6f), Vec3(-0.3f, 0.35f, 1)}) {
        lilies.mesh.Add(Polygon(Ellipse(Vec2(pad.y), 6), Shade(kFrond, 1.3f - pad.y / 2))
                            .Rotate({-90, 0, 0})
                            .Move({pad.x, 0.1f, pad.z}));
    }
    lilies.mesh.Add(Lathe({{0, 0.08f}, {0.24f, 0.35f}, {0, 0.25f}}, 4, {kPink, kWhite}));
    return lilies;
}

Prop BranchCoral(std::string name, Colour colour) {
    Prop coral{std::move(name)};
    for (int branch = 0; branch < 4; ++branch) {
        // Later branches are lower and reach further out, from 1.5 high and 0.2 out to 0.9 high
        // and 1.1 out. The knuckle is as far out as the tip, so the last fifth rises straight up.
        const Vec3 tip{0, 1.5f - 0.2f * branch, 0.2f + 0.3f * branch};
        const Vec3 knuckle = tip * Vec3(1, 0.8f, 1);
        Mesh arm =
            Tube({{0, -0.3f, 0}, knuckle, tip}, {0, 0.26f, 0}, 3, {colour, Mix(colour, kWhite, 0.5f)}, Ends::Open);
        coral.mesh.Add(arm.Rotate({0, branch * 125.0f, 0}));
    }
    coral.mesh.Material(kFoliage);
    return coral;
}

Prop TableCoral(std::string name, Colour colour) {
    return {std::move(name), Lathe({{0, -0.5f}, {1.3f, 0.7f}, {0, 0.85f}}, 6, {Shade(colour, 0.92f), colour})
                                 .Mottle(0.08f, 2)
                                 .Material(kFoliage)};
}

}  // namespace assetgen
