/*
 * Builds four boats, each from a hull, a seat position and fittings merged into one mesh. Hull
 * makes its rings from one set of proportions, so shell, deck and foredeck fit together. The
 * fittings are placed in the boat's space, with y up, the bow towards +z and starboard at +x.
 * Launch joins them to the shell and adds empty nodes for the seat and the stern. AddMirrorImage
 * copies whatever a mesh holds at that moment, so paired parts are mirrored before single ones
 * join them.
 */
#include "assetgen/props/Boats.h"

#include "assetgen/kit/Shapes.h"

namespace assetgen {
namespace {

constexpr Colour kWood = Hex(0xC98B4E);
constexpr Colour kDarkWood = Hex(0x8A5A32);
constexpr Colour kPlanks = Hex(0xE8BE80);
constexpr Colour kGlass = Hex(0x9FE3F5);
constexpr Colour kSteel = Hex(0xC4D0DB);

constexpr float kDeck = 0.3f;  // Above the crests of the waves.
// Where the angler's Sit clip has its seat and its hands.
constexpr float kSeatHeight = 0.33f;
constexpr Vec3 kHands{0.19f, 0.76f, 0.44f};

// The measures and colours of one boat, with the parts of its body that follow from them. Heights
// count from y = 0, and length and beam are full sizes that Ring halves.
struct Hull {
    float length;
    float beam;
    float rail;   // Its height amidships.
    float sheer;  // How much higher it is at the bow.
    Colour bottom, side, stripe, trim;

    // The hull's outline at a height, `inset` from its full size. `rise` is its share of the sheer.
    Points Ring(float height, Vec2 inset, float rise) const {
        // The starboard side from stern to bow, as shares of half the beam and half the length.
        // The deck indices count along these points: 2 is amidships and 5 is the bow.
        const Outline half{{0.76f, -1}, {0.96f, -0.5f}, {1, 0}, {0.84f, 0.45f}, {0.48f, 0.8f}, {0, 1}};
        Outline whole = half;
        // Mirrors the points to port but skips the bow, which would otherwise be there twice. That
        // makes 11 points, with point i opposite point 10 - i.
        for (auto point = half.rbegin() + 1; point != half.rend(); ++point) whole.emplace_back(-point->x, point->y);
        Points ring;
        for (Vec2 point : whole) {
            const float forward = std::max(point.y, 0.0f);
            // The sheer grows with the square of the way forward: a share of 0.45 gets 0.2 of it
            // and the bow all of it. `inset.x` narrows the sides and shortens the stern, `inset.y`
            // shortens the bow, and a negative inset makes the ring stick out.
            ring.emplace_back(point.x * (beam / 2 - inset.x), height + sheer * rise * forward * forward,
                              point.y * (length / 2 - (point.y > 0 ? inset.y : inset.x)));
        }
        return ring;
    }

    Mesh Shell() const {
        const Vec2 size(beam, length);
        // One skin that climbs the outside, crosses the rail and goes down the inside to the deck,
        // so both sides of the hull have faces. The seven rings take six colours. The bottom stays
        // open, and the deck closes the inside with the same ring that the skin ends on.
        return Loft({Ring(-0.35f, size * Vec2(0.26f, 0.2f), 0), Ring(0.12f, size * Vec2(0.09f, 0.085f), 0),
                     Ring(rail - 0.28f, size * 0.025f, 0.8f), Ring(rail - 0.1f, Vec2(0.04f), 1),
                     Ring(rail, Vec2(-0.04f), 1), Ring(rail, {0.14f, 0.22f}, 1),
                     Ring(kDeck, size * Vec2(0.1f, 0.11f), 0)},
                    {bottom, side, stripe, trim, trim, kWood}, Ends::Open)
            .Add(Deck(Ring(kDeck, size * Vec2(0.1f, 0.11f), 0), 0, kPlanks));
    }

    // Covers the bow from the rail's point `first` on.
    Mesh Foredeck(int first, Colour colour) const { return Deck(Ring(rail, {0.14f, 0.22f}, 1), first, colour); }

    static Mesh Deck(const Points& ring, std::size_t first, Colour colour) {
        constexpr int kBoards = 5;
        const auto across = [&](std::size_t i, int board) {
            // Goes from port to starboard between two opposite points of the ring, which must have
            // an odd number of points with the bow in the middle.
            return glm::mix(ring[ring.size() - 1 - i], ring[i], static_cast<float>(board) / kBoards);
        };
        Mesh deck;
        // Ends at the bow, where both sides share one point and the last quads become triangles.
        for (std::size_t i = first; i < ring.size() / 2; ++i) {
            for (int board = 0; board < kBoards; ++board) {
                deck.AddQuad(across(i, board), across(i + 1, board), across(i + 1, board + 1), across(i, board + 1),
                             Shade(colour, board % 2 ? 0.92f : 1));
            }
        }
        return deck;
    }
};

Mesh Pole(Vec3 from, Vec3 to, float radius, Colour colour) {
    // With four sides the pole is square, and the radius reaches its corners: 0.045 gives sides of
    // about 0.064.
    return Tube({from, to}, {radius}, 4, colour);
}

Mesh Bench(Vec3 seat, float width, Colour colour) {
    // The box is raised by half its height, so it stands on the deck with its top at the height
    // the seated angler needs.
    return Box({width, kSeatHeight, 0.46f}, colour).Move(seat + Vec3(0, kSeatHeight / 2, -0.08f));
}

Mesh Wheel(Vec3 seat, Colour colour) {
    const Vec3 hub = seat + Vec3(0, kHands.y, kHands.z + 0.03f);
    // The bar is added before the tilt and turns with the rim. The column comes after the move
    // because its ends are already in the boat's space.
    return Torus(0.21f, 0.035f, 8, 3, colour)
        .Add(Box({0.42f, 0.03f, 0.05f}, colour))
        .Rotate({-70, 0, 0})
        .Move(hub)
        .Add(Pole(hub, seat + Vec3(0, 0, 0.75f), 0.07f, kDarkWood));
}

Mesh Lifebuoy() {
    // Eight segments with white ones at 3 and 7, opposite each other. The ring lies flat until the
    // caller turns it.
    return Torus(0.24f, 0.085f, 8, 3, {kCoral, kCoral, kCoral, kWhite, kCoral, kCoral, kCoral, kWhite});
}

Mesh Pennant(Vec3 top, Colour colour) {
    // A single triangle would vanish from behind, so it gets back faces.
    return Mesh().AddTriangle(top, top + Vec3(0.2f, -0.16f, -0.65f), top - kUp * 0.34f, colour).AddBackFaces();
}

// Striped, and bellied out to starboard so that it also shows from behind.
Mesh Sail(Vec3 tack, Vec3 clew, Vec3 head, const Bands& colours) {
    constexpr int kStrips = 5;
    const auto at = [&](int strip, int column) {
        const float up = static_cast<float>(strip) / kStrips;
        // Column 0 runs up from the tack and column 2 from the clew. The first term pushes the
        // middle column 0.3 out at the foot and fades to nothing at the head.
        const float belly = (column == 1 ? 0.3f : 0) * (1 - up) + column * 0.1f * Wave(up / 2);
        return glm::mix(glm::mix(tack, clew, column / 2.0f), head, up) + kRight * belly;
    };
    Mesh sail;
    for (int strip = 0; strip < kStrips; ++strip) {
        for (int column = 0; column < 2; ++column) {
            sail.AddQuad(at(strip, column), at(strip + 1, column), at(strip + 1, column + 1), at(strip, column + 1),
                         colours[strip]);
        }
    }
    // This material is drawn from both sides, so the sail needs no second layer of faces.
    return sail.Material(kFoliage);
}

Model Launch(const Hull& hull, Vec3 seat, const Mesh& fittings) {
    Model model("Hull", hull.Shell().Add(fittings));
    // Neither node has a parent, so the positions are in the model's space.
    model.AddNode("Seat", {seat});
    // A little inside the stern, which lies at half the length: 3.8 gives -1.75 rather than -1.9.
    model.AddNode("Stern", {{0, 0, -hull.length * 0.46f}});
    return model;
}

}  // namespace

Model Rowboat() {
    const Hull hull{3.8f, 1.8f, 0.72f, 0.25f, kDarkWood, kLagoon, kCream, kWood};
    const Vec3 seat{0, kDeck, -0.45f};
    // The oar starts where the angler's hands are, so moving the seat moves the grip as well.
    const Vec3 grip = seat + kHands;
    const Vec3 blade{1.75f, 0.25f, -0.35f};
    Mesh mesh = Pole(grip, blade, 0.045f, kPlanks);
    // Mirrors the single oar while the mesh holds nothing else; later, the bench and foredeck
    // would be doubled too.
    mesh.Add(Box({0.62f, 0.24f, 0.05f}, kCoral).Rotate({0, 12, -27}).Move(blade)).AddMirrorImage();
    mesh.Add(Bench(seat, 1.45f, kWood)).Add(hull.Foredeck(3, kWood));
    // A bucket: the profile climbs the outside, crosses the rim and comes down inside to a disc at
    // 0.24. Because it falls there, those faces look into the bucket.
    mesh.Add(Lathe({{0.15f, 0}, {0.2f, 0.34f}, {0.17f, 0.34f}, {0.15f, 0.24f}, {0, 0.24f}}, 6,
                   {kSteel, kWhite, kSteel, kDeep})
                 .Move({0.3f, kDeck, -1.3f}));
    mesh.Add(Pole({0, 0.8f, 1.72f}, {0, 1.5f, 1.8f}, 0.04f, kDarkWood)).Add(Pennant({0, 1.5f, 1.8f}, kSun));
    return Launch(hull, seat, mesh);
}

Model Sloop() {
    const Hull hull{5.4f, 2.2f, 0.82f, 0.3f, kCoral, kWhite, kDeep, kWood};
    const Vec3 seat{0, kDeck, -1.75f};
    // The spars and sails share these points, so a sail's corners stay on the boom and the mast
    // when one is moved.
    const Vec3 gooseneck{0, 1.7f, 0.7f};
    const Vec3 masthead{0, 5.4f, 0.7f};
    const Vec3 boomEnd{1.8f, 1.8f, -1.2f};
    const Vec3 bowsprit{0, 1.25f, 3.2f};
    Mesh mesh = Bench(seat, 1.55f, kDeep).Add(Wheel(seat, kWood)).Add(hull.Foredeck(2, kPlanks));
    mesh.Add(ChamferedBox({1.3f, 0.85f, 1.3f}, 0.12f, kCream).Move({0, 0.75f, 0.3f}));
    // Wider than the cabin by 0.01 on each side, so that it shows as a dark window instead of
    // lying in the same plane as the wall.
    mesh.Add(Box({1.32f, 0.14f, 0.7f}, kNavy).Move({0, 0.97f, 0.3f}));
    mesh.Add(Pole({0, 0.8f, 0.7f}, masthead + kUp * 0.4f, 0.085f, kDarkWood))
        .Add(Pole(gooseneck, boomEnd, 0.06f, kDarkWood));
    mesh.Add(Pole({0, 1.05f, 2.2f}, bowsprit, 0.06f, kDarkWood)).Add(Pennant(masthead + kUp * 0.4f, kSun));
    mesh.Add(Sail(gooseneck, boomEnd, masthead, {kCream, kCoral, kCream, kCoral, kCream}));
    mesh.Add(Sail(bowsprit, {1, 1.5f, 1.1f}, masthead - kUp * 0.4f, kSun));
    // Stood upright across the stern, just behind the hull's half length of 2.7.
    mesh.Add(Lifebuoy().Rotate({90, 0, 0}).Move({0, 0.52f, -2.72f}));
    return Launch(hull, seat, mesh);
}

Model Trawler() {
    const Hull hull{6.2f, 2.8f, 0.98f, 0.55f, kNavy, kCoral, kCream, kNavy};
    const Vec3 seat{0, kDeck, -1.15f};
    Mesh mesh = Bench(seat, 0.9f, kDeep).Add(Wheel(seat, kWood)).Add(hull.Foredeck(3, kPlanks));
    mesh.Add(Box({1.6f, 1.9f, 1.5f}, kCream).Move({0, 1.25f, 0.5f}));
    // Two boxes make windows on four sides: the first sticks out 0.015 to port and starboard, the
    // second as much to front and back, and the cabin hides the rest.
    mesh.Add(Box({1.63f, 0.5f, 1}, kGlass).Move({0, 1.72f, 0.5f}))
        .Add(Box({1.15f, 0.5f, 1.53f}, kGlass).Move({0, 1.72f, 0.5f}));
    mesh.Add(ChamferedBox({1.95f, 0.2f, 1.9f}, 0.07f, kDeep).Move({0, 2.27f, 0.5f}));
    mesh.Add(Lathe({{0.27f, 0}, {0.25f, 0.55f}, {0.25f, 0.78f}, {0, 0.78f}}, 7, {kSun, kNavy})
                 .Rotate({-8, 0, 0})
                 .Move({0, 2.32f, 0.3f}));
    mesh.Add(Pole({0, 1, 1.8f}, {0, 3.6f, 1.8f}, 0.07f, kDarkWood)).Add(Pennant({0, 3.6f, 1.8f}, kCoral));

    // The tip of the pole, where the net below hangs.
    const Vec3 derrick{1.9f, 2.7f, -2.1f};
    mesh.Add(Pole({0.9f, kDeck, -1.7f}, derrick, 0.07f, kSun));
    // The profile ends at y = 0 and lies below it otherwise, so moving it to the tip hangs the net
    // from there, down to 2.7 - 1.35 = 1.35.
    mesh.Add(Lathe({{0, -1.35f}, {0.32f, -1.2f}, {0.38f, -0.85f}, {0.03f, -0.4f}, {0.02f, 0}}, 6, kGrass)
                 .Mottle(0.14f, 1)
                 .Move(derrick));
    mesh.Add(Box({0.65f, 0.5f, 0.6f}, kWood).Rotate({0, 12, 0}).Move({-0.5f, kDeck + 0.25f, -2.3f}));
    // The mirroring is applied to the buoy alone, before it joins the boat.
    mesh.Add(Lifebuoy().Rotate({0, 0, 90}).Move({0.86f, 1.15f, 0.5f}).AddMirrorImage());
    return Launch(hull, seat, mesh);
}

Model Speedboat() {
    const Hull hull{5.6f, 2.1f, 0.76f, 0.06f, kNavy, kSun, kNavy, kWhite};
    const Vec3 seat{0, kDeck, -0.95f};
    Mesh mesh = Bench(seat, 1.4f, kCoral).Add(Wheel(seat, kNavy));
    mesh.Add(ChamferedBox({1.4f, 0.75f, 0.22f}, 0.07f, kCoral).Rotate({-10, 0, 0}).Move(seat + Vec3(0, 0.45f, -0.46f)));

    // Six points from port over the top to starboard, with both ends fixed at 0.74, just below the
    // rail. Loft needs the same number in each arch.
    const auto arch = [](float half, float top, float z) {
        return Points{{-half, 0.74f, z},     {-half * 0.7f, top - 0.06f, z}, {-half * 0.2f, top, z},
                      {half * 0.2f, top, z}, {half * 0.7f, top - 0.06f, z},  {half, 0.74f, z}};
    };
    Mesh bonnet = Loft(
        {arch(0.98f, 1.05f, -0.1f), arch(0.84f, 1.02f, 1.25f), arch(0.48f, 0.94f, 2.2f), arch(0.04f, 0.83f, 2.76f)},
        kWhite);
    // Picks the strip along the middle: its faces look up without leaning sideways, while the
    // strips beside it lean and the underside looks down.
    mesh.Add(bonnet.PaintFaces([](const Triangle& face) {
        return face.Normal().y > 0.5f && std::abs(face.Normal().x) < 0.01f ? kCoral : kWhite;
    }));

    const Points sill{
        {-0.95f, 0.78f, -0.7f}, {-0.7f, 0.97f, 0.25f}, {0, 1.03f, 0.55f}, {0.7f, 0.97f, 0.25f}, {0.95f, 0.78f, -0.7f}};
    const Points frame{{-0.92f, 0.95f, -0.75f},
                       {-0.62f, 1.38f, -0.1f},
                       {0, 1.44f, 0.15f},
                       {0.62f, 1.38f, -0.1f},
                       {0.92f, 0.95f, -0.75f}};
    Mesh screen;
    // Sill and frame have the same number of points, and each pair of neighbours spans one pane.
    // The tube below follows the same frame points, so it covers the glass edge.
    for (std::size_t i = 1; i < sill.size(); ++i) screen.AddQuad(sill[i - 1], frame[i - 1], frame[i], sill[i], kGlass);
    mesh.Add(screen.AddBackFaces()).Add(Tube(frame, {0.035f}, 3, kNavy));

    Mesh engine = ChamferedBox({0.48f, 0.55f, 0.7f}, 0.12f, kNavy).Add(Box({0.5f, 0.1f, 0.44f}, kCoral));
    engine.Add(Box({0.14f, 0.9f, 0.28f}, kSteel).Move({0, -0.65f, -0.12f}));
    // Built round the origin, moved 0.36 to starboard and then mirrored, which gives two engines
    // with a gap between them.
    mesh.Add(engine.Move({0.36f, 0.92f, -2.85f}).AddMirrorImage());
    return Launch(hull, seat, mesh);
}

}  // namespace assetgen
