/*
 * Holds the table of rod designs and the functions that build their ornaments. Rod picks a design,
 * calls its ornament function with its own shaft and binds the result to the bones by position.
 * Ornaments are therefore placed in the space of the unbent rod, with +z towards the tip, and by
 * shares of the shaft, so they find their places on the shortened rod of the picture too. Their
 * sizes do not follow the shaft's length.
 */
#include "assetgen/rods/RodDesigns.h"

namespace assetgen {
namespace {

// The back end of the handle. It must match the first point of the path in Rod::Handle, or the
// ornaments there come loose.
constexpr Vec3 kButt{0, 0, -0.27f};
constexpr Colour kDriftwood = Hex(0xB08A62);
constexpr Colour kBamboo = Hex(0xB7CF52);
constexpr Colour kCork = Hex(0xDDAA6B);
constexpr Colour kSteel = Hex(0xCBD5E1);
constexpr Colour kAbyss = Hex(0x1D4E8F);
constexpr Colour kAqua = Hex(0x7DF9FF);
constexpr Colour kOrange = Hex(0xFF9A3C);
constexpr Colour kPink = Hex(0xFF6F9F);
constexpr Colour kViolet = Hex(0x8B55D6);
constexpr Colour kMoonlight = Hex(0xFFF3B0);
constexpr Colour kGold = Hex(0xF5AE1E);
constexpr Colour kCrimson = Hex(0xDC2F4B);
constexpr Colour kCharcoal = Hex(0x3B3648);
constexpr Colour kLava = Hex(0xFF5A1F);

// A flat ornament that is seen from the side: the outline's x runs towards the tip.
Mesh Plate(const Outline& outline, Vec3 at, Colour colour, float thickness = 0.03f) {
    // The outline is extruded along z, so the turn sends its x along the rod and its thickness
    // across it. An outline around the origin ends up around the given place.
    return Extrude(outline, thickness, colour).Rotate({0, -90, 0}).Move(at);
}

// A pointed leaf, fin or flame that grows from `at`, raised by an angle from the way to the tip.
Mesh Blade(Vec3 at, float degrees, Vec2 size, Colour colour) {
    // The widest point is at 0.4 of the length, where the blade is size.y wide and 0.036 thick.
    const Points waist =
        RingAroundZ({{0.018f, 0}, {0, size.y / 2}, {-0.018f, 0}, {0, -size.y / 2}}, kForward * size.x * 0.4f);
    // The first and last rings are four equal points, so both ends close to a point, and their
    // number must match the waist's. The turn comes before the move, so the blade pivots on its
    // root: 0 degrees points to the tip, 90 straight up and 180 back.
    return Loft({Points(4, Vec3(0)), waist, Points(4, kForward * size.x)}, colour).Rotate({-degrees, 0, 0}).Move(at);
}

Outline Star(int points, float outer, float inner) {
    Outline outline = Ellipse(Vec2(1), points * 2);
    // Even points go out to the tips and odd ones in to the notches, so five points need an
    // outline of ten.
    for (int i = 0; i < points * 2; ++i) outline[i] *= i % 2 == 0 ? outer : inner;
    return outline;
}

Mesh Collar(const Shaft& shaft, float share, float width, Colour colour) {
    const Vec3 half = kForward * width / 2.0f;
    // Five sides like the pole, and 0.014 wider than the shaft at the middle of the collar, so
    // that it stands out all round.
    return Tube({shaft.At(share) - half, shaft.At(share) + half}, {Shaft::Radius(share) + 0.014f}, 5, colour);
}

Mesh Gem(Vec3 at, float radius, Colour colour) {
    return Icosphere(radius, 0, colour).Move(at);
}

Mesh TwigsAndTwine(const Shaft& shaft) {
    const Vec3 fork = shaft.At(0.38f);
    const Vec3 end = fork + Vec3(0, 0.15f, 0.09f);
    // The leaf grows from the twig's thin end, so both use the same point.
    return Tube({fork, end}, {0.022f, 0.012f}, 4, kDriftwood)
        .Add(Blade(end, 75, {0.17f, 0.1f}, kGrass))
        .Add(Collar(shaft, 0.02f, 0.07f, kSand))
        .Add(Collar(shaft, 0.62f, 0.06f, kSand));
}

Mesh KnotsAndLeaves(const Shaft& shaft) {
    Mesh mesh;
    // The knots are a quarter of the shaft apart and start an eighth in. The leaves below reuse
    // two of these shares, so that they sprout from knots.
    for (float share : {0.125f, 0.375f, 0.625f, 0.875f}) mesh.Add(Collar(shaft, share, 0.03f, Hex(0x6E8F2E)));
    return mesh.Add(Blade(shaft.At(0.375f), 40, {0.28f, 0.08f}, kGrass))
        .Add(Blade(shaft.At(0.375f), 85, {0.22f, 0.07f}, Hex(0x4CA843)))
        .Add(Blade(shaft.At(0.625f), 50, {0.2f, 0.06f}, kGrass));
}

Mesh LifebuoyAndPennant(const Shaft& shaft) {
    const Bands quarters{kCoral, kWhite, kCoral, kWhite, kCoral, kWhite, kCoral, kWhite};
    // The turn makes the ring face sideways. Its centre is 0.08 behind the butt and its radius is
    // 0.085, so the front of the ring overlaps the handle and does not float behind it.
    return Torus(0.085f, 0.036f, 8, 4, quarters)
        .Rotate({0, 0, 90})
        .Move(kButt - kForward * 0.08f)
        .Add(Plate({{-0.09f, 0}, {0.09f, 0}, {-0.06f, 0.22f}}, shaft.At(0.8f), kCoral, 0.012f));
}

Mesh CoralAndStarfish(const Shaft& shaft) {
    const Vec3 root = shaft.At(0.1f);
    // The stem and both side branches meet here, so moving the fork moves them all. The branches
    // start thinner than the stem, which hides their ends.
    const Vec3 fork = root + Vec3(0, 0.11f, 0.03f);
    // The last two blades point 30 degrees above and below straight back, which makes a tail fin
    // at the butt.
    return Tube({root, fork, fork + Vec3(0, 0.14f, 0.07f)}, {0.03f, 0.026f, 0.018f}, 4, kPink)
        .Add(Tube({fork, fork + Vec3(0, 0.09f, -0.08f)}, {0.022f, 0.016f}, 4, kPink))
        .Add(Tube({fork, fork + Vec3(0, 0.02f, 0.13f)}, {0.022f, 0.016f}, 4, kPink))
        .Add(Plate(Star(5, 0.105f, 0.048f), shaft.At(0.5f), kOrange, 0.06f))
        .Add(Blade(kButt, 150, {0.2f, 0.1f}, kLagoon))
        .Add(Blade(kButt, 210, {0.2f, 0.1f}, kLagoon));
}

Mesh WavesAndLure(const Shaft& shaft) {
    const Outline wave{{-0.12f, 0},   {-0.05f, 0.11f}, {0.04f, 0.16f}, {0.13f, 0.12f},
                       {0.04f, 0.1f}, {0.03f, 0.05f},  {0.08f, 0}};
    // The glow is set while the mesh holds just the two gems, so the waves added below keep the
    // plain material.
    Mesh mesh = Gem(kButt, 0.08f, kAqua).Add(Gem(shaft.At(1), 0.045f, kAqua)).Material(kGlow);
    for (float share : {0.1f, 0.32f, 0.52f}) {
        // Scaled round the origin before it is moved, or its place would scale too. The waves
        // shrink towards the tip: 1.15, 0.93 and 0.73 of the outline.
        mesh.Add(Plate(wave, Vec3(0), Mix(kLagoon, kAqua, share * 2)).Scale(1.25f - share).Move(shaft.At(share)));
    }
    return mesh;
}

Mesh SettingSun(const Shaft& shaft) {
    const Vec3 centre = shaft.At(0.16f);
    // The disc is 0.085 thick and a blade 0.036, so the disc covers the roots of the rays on both
    // sides.
    Mesh mesh = Plate(Ellipse(Vec2(0.1f), 9), centre, kSun, 0.085f).Add(Gem(kButt, 0.07f, kPink));
    // The rays fan out evenly on both sides of 90 degrees, straight up, and leave the space below
    // the shaft free.
    for (float degrees : {30, 60, 90, 120, 150}) mesh.Add(Blade(centre, degrees, {0.25f, 0.09f}, kOrange));
    return mesh;
}

Mesh MoonAndStars(const Shaft& shaft) {
    const Outline crescent{{0.1f, 0.15f},    {-0.02f, 0.17f},  {-0.12f, 0.11f}, {-0.16f, 0},
                           {-0.12f, -0.11f}, {-0.02f, -0.17f}, {0.1f, -0.15f},  {0, -0.11f},
                           {-0.06f, -0.04f}, {-0.06f, 0.04f},  {0, 0.11f}};
    // Material closes the chain, so the moon, the stars and the gem all glow.
    return Plate(crescent, shaft.At(0.2f) + kUp * 0.03f, kMoonlight, 0.075f)
        .Add(Plate(Star(4, 0.1f, 0.035f), shaft.At(0.6f), kMoonlight, 0.055f))
        .Add(Plate(Star(4, 0.08f, 0.028f), shaft.At(1), kMoonlight))
        .Add(Gem(kButt, 0.07f, Hex(0xCDB8FF)))
        .Material(kGlow);
}

Mesh CloverAndEmeralds(const Shaft& shaft) {
    constexpr Colour kEmerald = Hex(0x2FC46B);
    // The heart's point is at the origin, so that turning it there makes four leaves that meet in
    // the middle.
    const Outline heart{{0, 0}, {0.125f, -0.072f}, {0.185f, -0.048f}, {0.16f, 0}, {0.185f, 0.048f}, {0.125f, 0.072f}};
    Mesh mesh = Gem(kButt, 0.08f, kEmerald);
    for (float degrees : {45, 135, 225, 315}) {
        // Starting at 45 degrees in steps of 90 sets the leaves between the shaft and the upright.
        // The move has to come last, since the turn is about the origin.
        mesh.Add(Plate(heart, Vec3(0), kEmerald, 0.075f).Rotate({degrees, 0, 0}).Move(shaft.At(0.24f)));
    }
    // The pin is 0.09 long and the leaves 0.075 thick, so it sticks out by 0.0075 on each side.
    return mesh.Add(Tube({shaft.At(0.24f) - kRight * 0.045f, shaft.At(0.24f) + kRight * 0.045f}, {0.035f}, 5, kSun));
}

Mesh CrownAndWings(const Shaft& shaft) {
    // The base is at x = 0 and the spikes have a negative x, so the crown points backwards from
    // the butt.
    const Outline crown{{0, -0.05f},      {-0.17f, -0.11f}, {-0.11f, -0.035f}, {-0.2f, 0},
                        {-0.11f, 0.035f}, {-0.17f, 0.11f},  {0, 0.05f}};
    Mesh mesh = Plate(crown, kButt + kForward * 0.04f, kSun, 0.08f).Add(Gem(shaft.At(0.14f), 0.065f, kCrimson));
    for (float degrees : {55, 85, 115}) {
        // Feathers shorten as they lean back: 0.35 at 55 degrees, 0.29 at 85 and 0.23 at 115. The
        // white one parts the two of steel.
        mesh.Add(Blade(shaft.At(0.14f), degrees, {0.46f - degrees / 500, 0.1f}, degrees == 85 ? kWhite : kSteel));
    }
    return mesh.Add(Collar(shaft, 0.5f, 0.05f, kSun)).Add(Collar(shaft, 0.75f, 0.04f, kSun));
}

Mesh FlamesAndEmbers(const Shaft& shaft) {
    Mesh mesh = Gem(kButt, 0.085f, kLava).Add(Blade(shaft.At(0.96f), 0, {0.2f, 0.09f}, kSun));
    for (float share : {0.04f, 0.2f, 0.36f, 0.52f, 0.68f}) {
        // Flames shrink towards the tip, from 0.33 long at the first share to 0.16 at the last.
        const Vec2 size = Vec2(0.34f, 0.14f) * (1 - share * 0.8f);
        mesh.Add(Blade(shaft.At(share), 55, size, kLava));
    }
    // Height above the rod's axis sets the colour: a vertex keeps its own up to y = 0.04 and is
    // fully yellow at 0.24. The collars are added afterwards and so stay orange.
    mesh.PaintVertices([](const Vertex& vertex) { return Mix(vertex.colour, kSun, vertex.position.y * 5 - 0.2f); });
    return mesh.Add(Collar(shaft, 0.25f, 0.03f, kOrange)).Add(Collar(shaft, 0.5f, 0.03f, kOrange)).Material(kGlow);
}

}  // namespace

// The span points into a static array, so it and the references that rods keep stay valid after
// the call.
std::span<const RodDesign> RodDesigns() {
    constexpr Colour kBark = Shade(kDriftwood, 0.85f);
    constexpr Colour kCane = Hex(0xD3DC6E);
    // The rows are filled by position, so a new member in the middle of RodDesign would shift
    // them. Only the first and last designs give the number at the end; the others take the
    // member's default.
    static const RodDesign designs[] = {
        {"DriftwoodRod",
         {kDriftwood, kBark, kDriftwood, kDriftwood, kBark, kDriftwood},
         Hex(0x7A5236),
         kSand,
         Hex(0x9A6B42),
         TwigsAndTwine,
         0.022f},
        {"BambooRod",
         {kCane, kBamboo, kBamboo, kCane, kCane, kBamboo, kBamboo, kCane},
         Hex(0xB5483A),
         kSand,
         kCork,
         KnotsAndLeaves},
        {"HarbourRod",
         {kDeep, kWhite, kDeep, kWhite, kDeep, kWhite, kDeep, kWhite},
         kCork,
         kSteel,
         kDeep,
         LifebuoyAndPennant},
        {"ReefRunner",
         {kLagoon, kLagoon, kCream, kLagoon, kLagoon, kCream, kLagoon},
         kCoral,
         kCream,
         kLagoon,
         CoralAndStarfish},
        {"DeepCurrent",
         {kAbyss, kAbyss, kAbyss, kDeep, kDeep, kDeep, kLagoon},
         Hex(0x28405F),
         kAqua,
         kAbyss,
         WavesAndLure},
        {"SunsetRod",
         {kSun, kSun, kOrange, kOrange, kCoral, kPink, kPink, kViolet},
         Hex(0x9C3F7C),
         kSun,
         kCoral,
         SettingSun},
        {"MoonlitRod",
         {Hex(0x5540B0), Hex(0x5540B0), kViolet, kViolet, kViolet, Hex(0xB393F0)},
         Hex(0x37327A),
         kSteel,
         kViolet,
         MoonAndStars},
        {"LuckyRod", {kSun, kGold, kSun, kGold, kSun, kGold, kSun}, kGold, kMoonlight, kSun, CloverAndEmeralds},
        {"RivalsPride",
         {kCrimson, kCrimson, kCrimson, kCrimson, kWhite, kWhite, kCrimson},
         kCharcoal,
         kSun,
         kCrimson,
         CrownAndWings},
        {"MagmaRod",
         {kCharcoal, kCharcoal, kCharcoal, kCharcoal, Hex(0x6B2F35), Hex(0xA8352B), kLava},
         Hex(0x57303A),
         kLava,
         kCharcoal,
         FlamesAndEmbers,
         0.012f},
    };
    return designs;
}

}  // namespace assetgen
