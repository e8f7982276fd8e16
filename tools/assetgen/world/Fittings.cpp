/*
 * Builds the harbour's small props out of simple solids, sheets and turned profiles. Each function
 * puts together a mesh in the prop's own space, with y up, and most add boxes for colliders and a
 * radius that Island uses to keep strewn things apart. Posts and feet go below the origin, so that
 * uneven ground shows no gap beneath them. The order of Add, Material, Move and mirroring matters,
 * because each works on what the mesh holds at that moment.
 */
#include "assetgen/world/Fittings.h"

#include "assetgen/world/Nature.h"

namespace assetgen {
namespace {

constexpr Colour kLampLight = Hex(0xFFE08A);

// The block is 0.4 longer than `height` and starts 0.4 down, so its top still ends at `height`.
Mesh Post(float x, float height, Colour colour) {
    return Block({0.18f, height + 0.4f, 0.18f}, {x, -0.4f, 0}, colour);
}

// Pale panels stand 0.015 proud of a dark cube, which keeps the two from flickering in one plane
// and leaves a dark frame: 0.12 wide on a crate of size 1. The underside gets none. Turning comes
// before moving, so that the crate spins about its own middle.
Mesh Crate(float size, Vec3 base, float yaw) {
    Mesh crate = Block(Vec3(size), Vec3(0), kDarkWood);
    for (int side = 0; side < 4; ++side) {
        crate.Add(Panel(Vec2(size * 0.76f), {0, size / 2, size / 2 + 0.015f}, kWood).Rotate({0, side * 90.0f, 0}));
    }
    // The lid starts as a panel facing +z at a distance of `size`; the turn of -90 about x swings
    // it up to the top, facing the sky.
    crate.Add(Panel(Vec2(size * 0.76f), {0, 0, size + 0.015f}, kWood).Rotate({-90, 0, 0}));
    return crate.Rotate({0, yaw, 0}).Move(base);
}

// Lofts four rings: up the outside from the bottom to the rim, then back down to a smaller, lower
// ring that forms the inside. The three colours are for the bands between them.
Mesh Hull(Colour paint) {
    const auto ring = [](float scale, float y) {
        const Outline deck{{0, 2.2f},       {0.8f, 0.9f},   {0.9f, -0.6f}, {0.65f, -1.7f},
                           {-0.65f, -1.7f}, {-0.9f, -0.6f}, {-0.8f, 0.9f}};
        Points points = RingAroundY(deck, Vec3(0));
        // Forward of the middle the rings rise towards the bow, by 0.08 of the distance: 0.176 at
        // the tip, 2.2 ahead. The unscaled z is used, so all four rings rise alike.
        for (Vec3& point : points) point = point * scale + kUp * (y + std::max(point.z, 0.0f) * 0.08f);
        return points;
    };
    return Loft({ring(0.7f, -0.3f), ring(0.97f, 0.42f), ring(1, 0.6f), ring(0.8f, 0.25f)}, {paint, kCream, kWood});
}

// A lamp that the camera passes on a pier is a few metres from it.
constexpr float kThinPropHidesNear = 4;

}  // namespace

Mesh FishPictogram(Colour colour) {
    const Outline fish{{0.55f, 0},       {0.25f, 0.25f},  {-0.05f, 0.24f},  {-0.3f, 0.05f}, {-0.55f, 0.25f},
                       {-0.55f, -0.25f}, {-0.3f, -0.05f}, {-0.05f, -0.24f}, {0.25f, -0.25f}};
    // The eye lies 0.01 in front of the body, as two sheets in the same plane would flicker.
    return Polygon(fish, colour).Add(Panel(Vec2(0.08f), {0.3f, 0.05f, 0.01f}, kWhite));
}

Mesh HookPictogram() {
    const Outline hook{{0.1f, 0.2f},   {0.1f, -0.2f},   {-0.04f, -0.3f},  {-0.18f, -0.2f}, {-0.1f, -0.16f},
                       {-0.3f, 0.05f}, {-0.3f, -0.26f}, {-0.04f, -0.44f}, {0.22f, -0.26f}, {0.22f, 0.2f}};
    return Polygon(hook, kNavy).Add(Polygon(Ellipse(Vec2(0.16f), 6), kCoral).Move({0.16f, 0.28f, 0.01f}));
}

Mesh BoatPictogram() {
    return Polygon({{-0.5f, -0.12f}, {-0.32f, -0.38f}, {0.32f, -0.38f}, {0.5f, -0.12f}}, kCoral)
        .Add(Polygon({{-0.1f, -0.06f}, {0.34f, -0.06f}, {-0.1f, 0.44f}}, kDeep));
}

// The picture sits at 0.13, just clear of the board's face at 0.11. The back gets a mirror image
// and not a turned copy, so that a fish points the arrow's way on both sides.
Prop Signpost(std::string name, const Mesh& pictogram) {
    const Outline arrow{{-0.7f, -0.38f}, {0.55f, -0.38f}, {0.9f, 0}, {0.55f, 0.38f}, {-0.7f, 0.38f}};
    const Mesh face = Mesh(pictogram).Scale({0.75f, 0.75f, 1}).Move({0, 0, 0.13f});
    Mesh board = Extrude(arrow, 0.22f, kCream).Add(face).Add(Mesh(face).Scale({1, 1, -1}));
    return {std::move(name), Post(0, 2.3f, kDarkWood).Add(board.Move({0, 1.75f, 0}))};
}

// It lists no solids, so its template gets no collider and the marker checks in Island pass it by.
Prop Lamp() {
    Mesh lamp = Tube({{0, -0.3f, 0}, {0, 3, 0}}, {0.13f, 0.07f}, 4, kNavy, Ends::Open)
                    .Add(Lathe({{0, 2.9f}, {0.2f, 3}, {0.32f, 3.5f}}, 4, kLampLight).Material(kWindow))
                    .Add(Cone(0.46f, 0.34f, 4, kNavy).Move({0, 3.5f, 0}));
    return {.name = "Lamp", .mesh = lamp, .radius = 0.5f, .hideNear = kThinPropHidesNear};
}

Prop Torch() {
    // The flame starts at 2.1, inside the bowl that widens from 1.9 to 2.3, so no gap shows
    // between them.
    Mesh torch =
        Tube({{0, -0.3f, 0}, {0, 1.9f, 0}, {0, 2.3f, 0}}, {0.08f, 0.08f, 0.26f}, 4, {kDarkWood, kStraw}, Ends::Open)
            .Add(Lathe({{0, 2.1f}, {0.24f, 2.45f}, {0, 3}}, 4, {kLava, kSun}).Material(kGlow));
    return {.name = "Torch", .mesh = torch, .radius = 0.5f, .hideNear = kThinPropHidesNear};
}

// The origin is the middle of the piece. Pickets are 0.75 apart and the outer ones 0.375 from the
// ends, so the spacing carries on unbroken into the next piece: 1.125 here, then 1.875.
Prop Fence() {
    constexpr float kHalf = kFenceLength / 2;
    Prop fence{.name = "Fence", .solids = {SolidBlock({kFenceLength, 1.3f, 0.2f}, {0, -0.3f, 0})}, .radius = kHalf};
    for (float y : {0.35f, 0.75f}) fence.mesh.Add(Panel({kFenceLength, 0.13f}, {0, y, -0.03f}, Shade(kCream, 0.9f)));
    for (float x : {-1.125f, -0.375f, 0.375f, 1.125f}) {
        const Outline picket{{-0.11f, -0.4f}, {0.11f, -0.4f}, {0.11f, 0.95f}, {0, 1.12f}, {-0.11f, 0.95f}};
        fence.mesh.Add(Polygon(picket, kWhite).Move({x, 0, 0}));
    }
    fence.mesh.Material(kFoliage);
    return fence;
}

Prop Crates() {
    return {.name = "Crates",
            .mesh = Crate(1, {-0.5f, -0.06f, 0}, 5)
                        .Add(Crate(0.85f, {0.55f, -0.06f, 0.1f}, -14))
                        .Add(Crate(0.7f, {-0.4f, 0.94f, 0}, 28)),
            .solids = {SolidBlock({2, 1, 1.1f})},
            .radius = 1.3f};
}

Prop Barrel() {
    // The profile runs from the bottom up and then in to the axis. Its four stretches take the
    // four colours in turn, so the navy hoop is the one from 0.42 to 0.58.
    const Outline staves{{0.38f, -0.1f}, {0.5f, 0.42f}, {0.5f, 0.58f}, {0.39f, 1.05f}, {0, 1.03f}};
    return {.name = "Barrel",
            .mesh = Lathe(staves, 6, {kWood, kNavy, kWood, kDarkWood}).Mottle(0.05f, 1),
            .solids = {SolidBlock({0.8f, 1.05f, 0.8f})},
            .radius = 0.6f};
}

Prop NetRack() {
    Prop rack{.name = "NetRack", .mesh = Post(-1.7f, 2.3f, kDarkWood).Add(Post(1.7f, 2.3f, kDarkWood)), .radius = 2};
    rack.mesh.Add(Beam({-1.9f, 2.1f, 0}, {1.9f, 2.1f, 0}, 0.1f, kWood));
    Mesh net;
    // Seven strands all slant one way, 0.9 across on their way down; the mirror image added below
    // crosses them into a net, and turns the two floats into four.
    for (int strand = 0; strand < 7; ++strand) {
        const float x = -1.55f + strand * 0.36f;
        net.Add(Polygon({{x, 2.1f}, {x + 0.05f, 2.1f}, {x + 0.95f, 0.5f}, {x + 0.9f, 0.5f}}, Hex(0x2E9C9A)));
    }
    for (float x : {0.4f, 1.2f}) net.Add(Polygon(Ellipse(Vec2(0.13f), 5), kCoral).Move({x, 0.5f, 0.02f}));
    rack.mesh.Add(net.AddMirrorImage().Material(kFoliage));
    rack.solids = {SolidBlock({3.5f, 2.2f, 0.2f})};
    return rack;
}

Prop Bench() {
    Mesh bench = Block({2, 0.1f, 0.6f}, {0, 0.42f, 0}, kWood).Add(Block({2, 0.4f, 0.08f}, {0, 0.68f, -0.3f}, kWood));
    // The side is drawn as a profile and turned to lie along the seat's depth, its tall edge
    // ending behind the back board. It is moved out to 0.8 before mirroring, or both sides would
    // coincide in the middle.
    bench.Add(Extrude({{-0.3f, -0.2f}, {0.4f, -0.2f}, {0.36f, 1}}, 0.1f, kNavy)
                  .Rotate({0, 90, 0})
                  .Move({0.8f, 0, 0})
                  .AddMirrorImage());
    return {.name = "Bench", .mesh = bench, .solids = {SolidBlock({2, 0.5f, 0.6f})}, .radius = 1.3f};
}

Prop Parasol(std::string name, Colour stripes) {
    int gore = 0;
    // Colours alternate in the order in which the facets are visited, so they make regular stripes
    // only while neighbouring facets follow each other round the shade.
    Mesh shade = Lathe({{1.8f, 2.4f}, {0, 3.1f}}, 8, stripes).PaintFaces([&](const Triangle&) {
        return gore++ % 2 ? stripes : kCream;
    });
    // The pole is added after Material, so it keeps its own, and before Rotate, so that it leans
    // with the shade.
    shade.Material(kFoliage).Add(Beam({0, -0.4f, 0}, {0, 3.2f, 0}, 0.07f, kCream)).Rotate({9, 0, 0});
    return {.name = std::move(name), .mesh = shade, .radius = 2};
}

Prop Bunting() {
    constexpr int kFlags = 12;
    constexpr Colour kColours[] = {kCoral, kSun, kLagoon, kWhite};
    // A parabola for the sagging cord: 4.2 high in the middle and 5.2 at the posts, 6 to either
    // side.
    const auto cord = [](float x) { return Vec3(x, 4.2f + x * x / 36, 0); };
    Mesh flags;
    for (int flag = 0; flag < kFlags; ++flag) {
        const float x = flag - kFlags / 2.0f;
        flags.AddTriangle(cord(x), cord(x + 1), cord(x + 0.5f) - kUp * 0.7f, kColours[flag % 4]);
    }
    return {.name = "Bunting",
            .mesh = flags.Material(kFoliage).Add(Post(6, 5.4f, kCream).AddMirrorImage()),
            .radius = 0.1f};
}

Prop Well() {
    // The profile climbs the outside, crosses the rim and drops inside to 0.5, where the last
    // stretch closes it with a disc of water.
    Mesh well = Lathe({{1.3f, -0.3f}, {1.25f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.5f}, {0, 0.5f}}, 7,
                      {kStone, kCream, kStone, kLagoon});
    well.Mottle(0.05f, 2).Add(Post(1.08f, 2.6f, kDarkWood).AddMirrorImage());
    // The gable is extruded along z, so it is turned to bring its ridge over the two posts, which
    // stand along x.
    well.Add(Extrude({{-1.1f, 2.5f}, {1.1f, 2.5f}, {0, 3.4f}}, 3, kCoral).Rotate({0, 90, 0}));
    return {.name = "Well", .mesh = well, .solids = {SolidBlock({2.2f, 3.2f, 2.2f})}, .radius = 2};
}

Prop Planter() {
    Mesh pot = Lathe({{0.4f, -0.1f}, {0.6f, 0.6f}, {0, 0.6f}}, 6, Hex(0xE07B4F));
    // Only the bush's mesh is taken. It is scaled before it is moved, or the lift onto the soil at
    // 0.6 would shrink too.
    return {"Planter", pot.Add(Bush("", kGrass, kPink).mesh.Scale(0.6f).Move({0, 0.65f, 0}))};
}

// The origin is at the waterline, with the hull reaching 0.3 below it; `floats` makes
// Island::Place keep it at sea level over water.
Prop Dinghy(std::string name, Colour paint) {
    return {.name = std::move(name),
            .mesh = Hull(paint).Add(Block({1.6f, 0.08f, 0.4f}, {0, 0.42f, -0.3f}, kDarkWood)),
            .solids = {SolidBlock({1.6f, 0.8f, 3.4f}, {0, -0.3f, 0})},
            .radius = 2.2f,
            .floats = true};
}

Prop Sailboat(std::string name, Colour paint) {
    Mesh sails = Mesh()
                     .AddTriangle({0, 1.9f, 0.6f}, {0, 7.4f, 0.7f}, {0.7f, 1.9f, -2.8f}, kCream)
                     .AddTriangle({0.2f, 1.5f, 1}, {0, 6.6f, 0.8f}, {0, 1.4f, 3.7f}, paint)
                     .Material(kFoliage);
    return {.name = std::move(name),
            .mesh = Hull(paint).Scale(1.7f).Add(Beam({0, 0.3f, 0.7f}, {0, 7.7f, 0.7f}, 0.14f, kDarkWood)).Add(sails),
            .solids = {SolidBlock({2.7f, 1.4f, 5.8f}, {0, -0.5f, 0})},
            .radius = 4,
            .floats = true};
}

Prop Buoy() {
    // Eight points make seven bands, so the list of colours below has to change with this outline.
    const Outline body{{0, -0.8f},    {1.5f, -0.1f}, {1.5f, 0.45f}, {0.8f, 0.7f},
                       {0.62f, 1.7f}, {0.46f, 2.7f}, {0.3f, 3.7f},  {0, 3.7f}};
    Mesh buoy = Lathe(body, 8, {kNavy, kCoral, kSun, kWhite, kCoral, kWhite, kNavy});
    return {.name = "Buoy",
            .mesh = buoy.Add(Icosphere(0.45f, 0, kSun).Material(kGlow).Move({0, 4.1f, 0})),
            .solids = {SolidBlock({2.2f, 4.5f, 2.2f}, {0, -0.8f, 0})}};
}

Prop SwimSteps(float deckHeight) {
    constexpr float kWidth = 1.3f;
    constexpr float kTread = 0.45f;
    constexpr float kRiser = 0.3f;
    constexpr float kFooting = 1.6f;
    constexpr float kRailHeight = 0.9f;
    // One fewer than the rises, because the deck itself is the last step. For a deck at 1.4 that
    // is 4 treads with tops at 0.2, 0.5, 0.8 and 1.1. The lowest top is above the water by no more
    // than one riser.
    const int treads = static_cast<int>(std::ceil(deckHeight / kRiser)) - 1;
    const float run = treads * kTread;
    // A swimmer must see them from close by; only their rails would fill the view from closer still.
    Prop steps{.name = "SwimSteps", .radius = 1.2f, .floats = true, .hideNear = 2.2f};
    for (int tread = 0; tread < treads; ++tread) {
        const float top = deckHeight - (treads - tread) * kRiser;
        const float middle = (tread + 0.5f) * kTread;
        steps.mesh.Add(
            Block({kWidth, 0.1f, kTread - 0.04f}, {0, top - 0.1f, middle}, Shade(kWood, 1 + 0.04f * (tread % 2))));
        // Each solid fills the space from the tread down to 1.6 below the water, so a swimmer
        // cannot get in underneath.
        steps.solids.push_back(SolidBlock({kWidth, top + kFooting, kTread}, {0, -kFooting, middle}));
    }
    for (const float x : {-kWidth / 2, kWidth / 2}) {
        // On both sides: the sloping beam under the treads, the post at the foot, then the
        // handrail from that post to above the deck.
        steps.mesh.Add(Beam({x, -kFooting, 0}, {x, deckHeight - kRiser, run}, 0.16f, kDarkWood));
        steps.mesh.Add(Beam({x, -kFooting, 0.1f}, {x, kRailHeight, 0.1f}, 0.13f, kDarkWood));
        steps.mesh.Add(Beam({x, kRailHeight, 0.1f}, {x, deckHeight + kRailHeight, run}, 0.1f, kWood));
    }
    return steps;
}

Prop BarrierFloat() {
    return {"BarrierFloat", Lathe({{0.5f, -0.3f}, {0.75f, 0.45f}, {0, 1.9f}}, 4, {kWhite, kCoral})};
}

}  // namespace assetgen
