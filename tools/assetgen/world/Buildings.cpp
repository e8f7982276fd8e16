#include "assetgen/world/Buildings.h"

#include "assetgen/world/Fittings.h"

namespace assetgen {
namespace {

constexpr Colour kWindowLight = Hex(0xFFD977);
constexpr float kStorey = 3;

// A window with shutters, on a wall at z = 0.
Mesh Window(Vec2 at, Colour shutters) {
    // The layers sit 0.03 apart so that they do not flicker against the wall or each other. The
    // shutters are one panel behind the white frame, which leaves 0.375 showing on either side,
    // and the panes leave a bar of 0.08 between them.
    return Panel({1.9f, 1.15f}, {at, 0.03f}, shutters)
        .Add(Panel({1.15f, 1.35f}, {at, 0.06f}, kWhite))
        .Add(Panel({0.4f, 1.05f}, {at.x - 0.24f, at.y, 0.09f}, kWindowLight).Material(kWindow))
        .Add(Panel({0.4f, 1.05f}, {at.x + 0.24f, at.y, 0.09f}, kWindowLight).Material(kWindow));
}

Mesh Door(Colour colour) {
    const Outline arch{{-0.65f, 0}, {0.65f, 0}, {0.65f, 1.95f}, {0.3f, 2.35f}, {-0.3f, 2.35f}, {-0.65f, 1.95f}};
    // The same arch, enlarged and set behind the coloured one, makes the frame. Its foot is at y =
    // 0, so scaling widens the frame and raises its top without moving the sill.
    return Polygon(arch, kWhite)
        .Scale({1.22f, 1.07f, 1})
        .Move({0, 0, 0.03f})
        .Add(Polygon(arch, colour).Move({0, 0, 0.06f}))
        .Add(Panel(Vec2(0.13f), {0.4f, 1.1f, 0.09f}, kSun));
}

Outline Gable(float half, float eaves, float ridge) {
    // Runs anticlockwise from the lower left corner, with the foot at y = 0.
    return {{-half, 0}, {half, 0}, {half, eaves}, {0, ridge}, {-half, eaves}};
}

// Overlapping courses of tiles over a gable that faces +z.
Mesh Roof(float half, float eaves, float ridge, float depth, Colour colour) {
    constexpr int kCourses = 3;
    const Vec2 top{0, ridge};
    // Goes a fifth past the wall for the overhang: with a half width of 3.3, eaves at 3.4 and a
    // ridge at 5.9, the roof ends at x = 3.96, y = 2.9.
    const Vec2 bottom = glm::mix(top, Vec2(half, eaves), 1.2f);
    Mesh roof;
    for (int course = 0; course < kCourses; ++course) {
        const Vec2 from = glm::mix(top, bottom, course / float(kCourses));
        const Vec2 to = glm::mix(top, bottom, (course + 1.0f) / kCourses);
        // A course is thicker at its lower edge, 0.36 against 0.22, so it stands out over the top
        // of the next one. The extra depth gives half a unit of overhang at either gable, and each
        // course is a little darker than the one above.
        roof.Add(Extrude({from, to, to + Vec2(0.06f, 0.36f), from + Vec2(0, 0.22f)}, depth + 1,
                         Shade(colour, 1 - 0.06f * course)));
    }
    // Just the slope towards +x is built above.
    return roof.AddMirrorImage();
}

Mesh Awning(Colour stripes) {
    constexpr int kStripes = 9;
    constexpr float kWidth = 0.8f;
    Mesh awning;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        // Centres the stripes: nine of 0.8 run from -3.6 to 3.6. The odd number puts the stall's
        // colour on both outer edges.
        const float left = (stripe - kStripes / 2.0f) * kWidth;
        const float right = left + kWidth;
        const Colour colour = stripe % 2 ? kWhite : stripes;
        awning.AddQuad({left, 4.1f, -1.2f}, {left, 3.3f, 1.6f}, {right, 3.3f, 1.6f}, {right, 4.1f, -1.2f}, colour);
        // The scalloped edge hangs from the front of the slope, so it starts at the same height of
        // 3.3 and depth of 1.6.
        awning.Add(
            Polygon({{left, 3.3f}, {left + 0.08f, 3}, {left + kWidth / 2, 2.86f}, {right - 0.08f, 3}, {right, 3.3f}},
                    colour)
                .Move({0, 0, 1.6f}));
    }
    return awning.Material(kFoliage);
}

Mesh FishOnIce() {
    constexpr Colour kCatch[] = {kCoral, kDeep, kSun, kLagoon};
    Mesh wares = Block({5.2f, 0.1f, 0.9f}, {0, 1.1f, 0.6f}, Hex(0xDDF6FF));
    for (int fish = 0; fish < 4; ++fish) {
        wares.Add(FishPictogram(kCatch[fish]).Rotate({-50, 0, 0}).Move({fish * 1.25f - 1.9f, 1.38f, 0.6f}));
        // The hanging row takes the colours in reverse, so with four of them no fish hangs above
        // one of its own colour.
        wares.Add(FishPictogram(kCatch[3 - fish]).Rotate({0, 0, -90}).Move({fish * 1.25f - 1.9f, 2.4f, -1.1f}));
    }
    return wares;
}

Mesh RodsOnShow() {
    constexpr Colour kRods[] = {kCoral, kSun, kViolet, kGrass, kWhite};
    Mesh wares;
    for (int rod = 0; rod < 5; ++rod) {
        // Rods lean 0.4 to the right, so starting at -2.2 centres the row between -2.2 and 2.2.
        const float x = rod - 2.2f;
        wares.Add(Tube({{x, 1, -0.9f}, {x + 0.4f, 3.6f, -1.1f}}, {0.08f, 0.02f}, 3, kRods[rod], Ends::Open));
        if (rod % 2 == 0) wares.Add(Block({0.7f, 0.35f, 0.45f}, {x + 0.2f, 1.1f, 0.6f}, kRods[rod]));
    }
    return wares;
}

Mesh Chandlery() {
    // One colour for each of the eight segments around the ring.
    const Mesh lifebelt = Torus(0.5f, 0.15f, 8, 3, {kCoral, kWhite, kCoral, kWhite, kCoral, kWhite, kCoral, kWhite});
    return Mesh(lifebelt)
        .Rotate({90, 0, 0})
        .Move({-1.7f, 2.3f, -1.05f})
        .Add(Sailboat("", kSun).mesh.Scale(0.2f).Rotate({0, 90, 0}).Move({1.7f, 1.2f, 0.6f}));
}

}  // namespace

Prop House(std::string name, const HouseStyle& style) {
    constexpr float kHalf = 3.3f;
    constexpr float kDepth = 6;
    constexpr float kFloor = 0.3f;
    // One storey puts the eaves at 3.4 and the ridge at 5.9; a second raises both by 3.
    const float eaves = style.storeys * kStorey + 0.4f;
    const float ridge = eaves + 2.5f;
    Prop house{.name = std::move(name), .radius = 5.2f};
    house.mesh = Extrude(Gable(kHalf, eaves, ridge), kDepth, style.walls)
                     .Add(Block({2 * kHalf + 0.3f, 2, kDepth + 0.3f}, {0, kFloor - 2, 0}, kStone))
                     .Add(Roof(kHalf, eaves, ridge, kDepth, style.roof))
                     .Add(Block({0.8f, 2.4f, 0.8f}, {1.7f, eaves + 0.7f, -1.2f}, kCream));

    // The ground floor front has a door and one window, so the loop below adds front windows from
    // the second storey up.
    Mesh front = Door(style.trim).Move({-1.5f, kFloor, 0}).Add(Window({1.4f, 1.9f}, style.trim));
    front.Add(Block({1.5f, 0.25f, 0.35f}, {1.4f, 0.95f, 0.17f}, kDarkWood))
        .Add(Block({1.35f, 0.16f, 0.25f}, {1.4f, 1.2f, 0.2f}, kPink));
    // The round window follows the eaves, so it stays in the gable however many storeys there are.
    front.Add(Polygon(Ellipse(Vec2(0.55f), 6), kWhite).Move({0, eaves + 0.7f, 0.03f}));
    front.Add(Polygon(Ellipse(Vec2(0.4f), 6), kWindowLight).Material(kWindow).Move({0, eaves + 0.7f, 0.06f}));
    Mesh side;
    for (int storey = 0; storey < style.storeys; ++storey) {
        side.Add(Window({0, 1.9f + storey * kStorey}, style.trim));
        if (storey > 0) front.Add(Window({1.5f, 1.7f + storey * kStorey}, style.trim).AddMirrorImage());
    }
    house.mesh.Add(front.Move({0, 0, kDepth / 2}));
    // The back gets a copy, because the next line moves `side` itself. That line goes out by kHalf
    // instead of half the depth, as it serves the two long walls.
    house.mesh.Add(Mesh(side).Move({0, 0, kDepth / 2}).Rotate({0, 180, 0}));
    house.mesh.Add(side.Move({0, 0, kHalf}).Rotate({0, 90, 0}).AddMirrorImage());

    // Slightly smaller than the real walls and without fittings.
    house.standIn = Block({2 * kHalf - 0.3f, eaves, kDepth - 0.3f}, Vec3(0), style.walls)
                        .Add(Extrude({{-kHalf, eaves}, {kHalf, eaves}, {0, ridge}}, kDepth - 0.3f, style.roof));
    // Starts 2 below the origin and ends 1 below the ridge, so the tip of the roof is not solid.
    house.solids = {SolidBlock({2 * kHalf + 0.3f, ridge + 1, kDepth + 0.3f}, {0, -2, 0})};
    return house;
}

Prop StiltHut(std::string name, Colour walls) {
    constexpr float kHalf = 2.3f;
    Prop hut{.name = std::move(name), .radius = 5};
    // The top of the floor is at y = 0, so the stilts and fenders lie below the origin.
    hut.mesh = Box({7, 0.3f, 7}, kWood).Move({0, -0.15f, 0}).Add(Block({2 * kHalf, 3.2f, 2 * kHalf}, Vec3(0), walls));
    // Seven points make six bands, with one colour each below. The profile steps outwards between
    // the tiers, and those short undersides are the dark bands.
    const Outline thatch{{0, 3.3f}, {4.3f, 2.9f}, {2.7f, 4.4f}, {3, 4.3f}, {1.2f, 5.8f}, {1.45f, 5.7f}, {0, 7.2f}};
    hut.mesh.Add(
        Lathe(thatch, 8, {kDarkWood, kStraw, kDarkWood, Shade(kStraw, 1.06f), kDarkWood, kStraw}).Mottle(0.06f, 5));
    // Each turn of 90 degrees brings one wall, one stilt and one corner post, so four turns
    // complete the hut. The door is on the side that faces +z.
    for (int side = 0; side < 4; ++side) {
        Mesh wall = side == 0 ? Door(kDarkWood) : Window({0, 1.7f}, kDarkWood);
        wall.Move({0, 0, kHalf}).Add(Beam({3.1f, -7, 3.1f}, {3.1f, -0.1f, 3.1f}, 0.32f, kDarkWood));
        hut.mesh.Add(
            wall.Add(Beam({kHalf, 0, kHalf}, {kHalf, 3.2f, kHalf}, 0.25f, kDarkWood)).Rotate({0, side * 90.0f, 0}));
    }
    hut.standIn = Block({4.3f, 4.5f, 4.3f}, {0, -1.4f, 0}, walls).Add(Lathe({{3.8f, 3.1f}, {0, 6.6f}}, 5, kStraw));
    hut.solids = {SolidBlock({7, 0.3f, 7}, {0, -0.3f, 0}), SolidBlock({2 * kHalf, 5.5f, 2 * kHalf})};
    // Down its stilts, so that no boat slips under the floor.
    hut.fenders = {SolidBlock({7, 7, 7}, {0, -7, 0})};
    return hut;
}

Prop Stall(Trade trade) {
    struct Look {
        const char* name;
        Colour colour;
        Mesh pictogram;
        Mesh wares;
    };
    // Any trade other than fish or tackle gets the boatyard. The conditional evaluates one branch,
    // so the wares of the other trades are not built.
    const Look look = trade == Trade::Fish     ? Look{"FishMarket", kCoral, FishPictogram(kDeep), FishOnIce()}
                      : trade == Trade::Tackle ? Look{"TackleShop", kDeep, HookPictogram(), RodsOnShow()}
                                               : Look{"Boatyard", Hex(0xF5A623), BoatPictogram(), Chandlery()};
    Prop stall{.name = look.name, .radius = 5};
    // The building stands behind the counter, from z = -4.2 to -1.2. The window turned by 180
    // degrees therefore lands on its back wall, and the awning starts at its front. The gable is
    // extruded along z and then turned, so the ridge runs along x.
    stall.mesh = Block({6.6f, 5, 3}, {0, -0.8f, -2.7f}, Mix(look.colour, kCream, 0.72f))
                     .Add(Extrude({{-1.9f, 4.15f}, {1.9f, 4.15f}, {0, 5.4f}}, 7.4f, look.colour)
                              .Rotate({0, 90, 0})
                              .Move({0, 0, -2.7f}))
                     .Add(Window({0, 2.2f}, look.colour).Move({0, 0, 4.2f}).Rotate({0, 180, 0}))
                     .Add(Block({5.8f, 1.6f, 1}, {0, -0.6f, 0.6f}, kWood))
                     .Add(Block({6.1f, 0.12f, 1.25f}, {0, 0.98f, 0.6f}, kDarkWood))
                     .Add(Panel({5.8f, 0.28f}, {0, 0.55f, 1.12f}, look.colour))
                     .Add(Beam({3.3f, -0.6f, 1.3f}, {3.3f, 3.35f, 1.3f}, 0.18f, kCream).AddMirrorImage())
                     .Add(Awning(look.colour))
                     .Add(look.wares);
    Mesh sign = Extrude(Ellipse({1.65f, 1.15f}, 8), 0.2f, kNavy)
                    .Add(Polygon(Ellipse({1.48f, 0.99f}, 8), kCream).Move({0, 0, 0.12f}));
    sign.Add(Mesh(look.pictogram).Scale(1.9f).Move({0, 0, 0.15f}));
    stall.mesh.Add(sign.Move({0, 4.75f, 0.1f}));
    stall.standIn = Block({6.3f, 4.1f, 2.8f}, {0, 0, -2.7f}, look.colour);
    // The second block fills the space from the front wall to the counter, so that nothing can
    // stand between them.
    stall.solids = {SolidBlock({6.6f, 5.6f, 3}, {0, -0.8f, -2.7f}), SolidBlock({6.2f, 1.7f, 2.4f}, {0, -0.6f, 0})};
    return stall;
}

Prop Lighthouse() {
    // The ten points make nine bands, which must match the nine colours below. The steps at the
    // top form the gallery, whose floor is at 16.
    const Outline tower{{3.7f, -2},  {3.5f, 0.5f},   {3, 0.5f},     {2.75f, 4}, {2.5f, 7.5f},
                        {2.28f, 11}, {2.05f, 14.6f}, {3.1f, 15.6f}, {3.1f, 16}, {0, 16}};
    Prop lighthouse{.name = "Lighthouse", .solids = {SolidBlock({5.6f, 22, 5.6f}, {0, -2, 0})}, .radius = 5};
    lighthouse.mesh = Lathe(tower, 10, {kStone, kStone, kWhite, kCoral, kWhite, kCoral, kWhite, kNavy, kStone})
                          .Add(Lathe({{0, 18.8f}, {2.5f, 18.8f}, {0.3f, 20.9f}, {0, 22.2f}}, 10, {kNavy, kNavy, kSun}))
                          .Add(Lathe({{3, 16.8f}, {3, 16.95f}}, 10, kNavy).AddBackFaces())
                          .Add(Door(kNavy).Rotate({-4, 0, 0}).Move({0, 0.5f, 2.87f}));
    for (int post = 0; post < 5; ++post) {
        // The inner bar carries the roof from 16 up to 18.8; the outer one ends at the railing.
        Mesh bars = Beam({0, 16, 1.7f}, {0, 18.8f, 1.7f}, 0.16f, kNavy)
                        .Add(Beam({0, 16, 2.85f}, {0, 16.9f, 2.85f}, 0.1f, kNavy));
        lighthouse.mesh.Add(bars.Rotate({0, post * 72.0f, 0}));
    }
    // x is the distance from the axis and y the height. The distance shrinks with the height, to
    // keep the windows on the tapering wall.
    for (Vec2 at : {Vec2(2.55f, 5.8f), Vec2(2.33f, 9.3f), Vec2(2.11f, 12.8f)}) {
        lighthouse.mesh.Add(Panel({0.6f, 1}, Vec3(0), kNavy).Rotate({-4, 0, 0}).Move({0, at.y, at.x}));
    }
    return lighthouse;
}

Mesh LighthouseLamp() {
    constexpr Colour kBeam = Hex(0xFFEFA8, 0.55f);
    // Modelled around its own centre. Its height of 2.8 matches the gap between the gallery and
    // the roof of Lighthouse().
    Mesh lamp = Lathe({{1.65f, -1.4f}, {1.65f, 1.4f}}, 10, Hex(0x44586E)).Mottle(0.2f, 3);
    for (int board = 0; board < 5; ++board) {
        // The 36 degrees put the boards halfway between the angles at which Lighthouse() sets its
        // posts. They tilt alternately, but as there are five, the last and the first tilt the
        // same way.
        lamp.Add(
            Panel({2.4f, 0.4f}, {0, 0, 1.9f}, kDarkWood).Rotate({0, board * 72.0f + 36, board % 2 ? 24.0f : -24.0f}));
    }
    // Assigned before the lit drum joins, which has the same shape but needs a material of its
    // own.
    lamp.Material("world/lampDark");
    lamp.Add(Lathe({{1.65f, -1.4f}, {1.65f, 1.4f}}, 10, Hex(0xFFE773)).Material("world/lampLit"));
    Mesh beam = Tube({{1, 0, 0}, {55, 0, 0}}, {0.9f, 6}, 6, kBeam, Ends::Open).PaintVertices([&](const Vertex& vertex) {
        // The near end at x = 1 keeps its opacity and the far end at 55 has none, so the beam
        // fades out along its length.
        return vertex.position.x > 2 ? Hex(0xFFEFA8, 0) : kBeam;
    });
    return lamp.Add(beam.AddMirrorImage().Material("world/lampBeam"));
}

Prop Walkway(std::string name, float length, float width, float rise, float depth) {
    constexpr float kPlank = 0.62f;
    constexpr float kBay = 5.5f;
    constexpr float kThickness = 0.3f;
    constexpr float kPileRadius = 0.22f;
    const float half = width / 2;
    // Seeding with the length gives walkways of equal length the same planks on each run.
    Random random(static_cast<std::uint32_t>(length * 10));
    Prop walkway{
        std::move(name),
        Box({width - 0.2f, kThickness, length}, Shade(kDarkWood, 1.1f)).Move({0, -0.03f - kThickness / 2, length / 2})};
    // Rounding to whole planks stretches or squeezes them to fill the length: 10 units take 16
    // planks of 0.625, less a gap of 0.05 between neighbours. The dark box just below shows
    // through the gaps.
    const int planks = std::lround(length / kPlank);
    for (int plank = 0; plank < planks; ++plank) {
        const float from = length * plank / planks + 0.025f;
        const float to = length * (plank + 1) / planks - 0.025f;
        const float left = -half - random.Range(0, 0.12f);
        const float right = half + random.Range(0, 0.12f);
        walkway.mesh.AddQuad({left, 0, from}, {left, 0, to}, {right, 0, to}, {right, 0, from},
                             Shade(kWood, random.Range(0.92f, 1.08f)));
    }
    // Comes before the piles are added, which are not planks.
    walkway.mesh.Material(kPlanks);
    // Even a short walkway gets one bay. A length of 12 gives two, with piles at 5.75 and 11.75.
    // There are none at the start, and the 0.25 keeps the last pair from sticking out past the
    // end.
    const int bays = std::max(1L, std::lround(length / kBay));
    for (int bay = 1; bay <= bays; ++bay) {
        const Mesh pile = Lathe({{kPileRadius, -depth}, {kPileRadius, 0.6f}, {0, 0.68f}}, 5, {kDarkWood, kSand});
        walkway.mesh.Add(Mesh(pile).Move({half, 0, length * bay / bays - 0.25f}).AddMirrorImage());
    }
    // Everything above is built level and tilted here in one go, so the piles have to be in the
    // mesh by now. Points move straight up, which keeps the piles upright.
    walkway.mesh.Warp([&](Vec3 point) { return point + kUp * (rise * point.z / length); });
    // Negative, because a positive turn about x would lower the far end. A rise of 3 over a length
    // of 4 gives about -36.9 degrees and a block 5 long, which is why the blocks take the
    // hypotenuse.
    const float slope = -glm::degrees(std::atan2(rise, length));
    walkway.solids = {{{0, (rise - kThickness) / 2, length / 2}, {width, kThickness, std::hypot(length, rise)}, slope}};
    // From the deck down to the foot of the piles, and out to their outer faces, so that a boat rests against them.
    walkway.fenders = {
        {{0, (rise - depth) / 2, length / 2}, {width + 2 * kPileRadius, depth, std::hypot(length, rise)}, slope}};
    return walkway;
}

}  // namespace assetgen
