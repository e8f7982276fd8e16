/*
 * Dresses the eight people of the cast. Each function gives Figure a set of colours, shapes small
 * parts from lofts, lathes and flat polygons, and chains them on to the body; the result is a copy
 * of the figure's mesh. Head parts are measured from the centre of the head, torso and skirt parts
 * in the model's space, and badges are flat shapes that Figure presses on to the torso. Many parts
 * are built on one side and then mirrored, so a part that is already whole has to join after that
 * step.
 */
#include "assetgen/characters/Outfits.h"

#include "assetgen/characters/Figure.h"

namespace assetgen {
namespace {

constexpr Colour kFairSkin = Hex(0xFFD3B3);
constexpr Colour kWarmSkin = Hex(0xF7BE8F);
constexpr Colour kTanSkin = Hex(0xD99A66);
constexpr Colour kBrownSkin = Hex(0xAE7048);
constexpr Colour kDarkSkin = Hex(0x91593A);
constexpr Colour kBlackHair = Hex(0x2F2836);
constexpr Colour kLeather = Hex(0x8A5632);
constexpr Colour kSerge = Hex(0x27496F);  // A navy that still shows its shape in the shade.

Mesh Fringe(const Outline& outline, Colour colour) {
    return Extrude(outline, 0.05f, colour).Move(kForward * (kFacePlane + 0.01f));
}

Mesh Patch(Vec2 centre, Vec2 size, Colour colour) {
    // The four corners lie on the diagonals, so radii of 0.707 times the size give a rectangle of
    // that full size: 0.1 gives radii of 0.071 and sides 0.05 from the centre.
    return Polygon(Ellipse(size * std::sqrt(0.5f), 4), colour).Move({centre, 0});
}

Mesh Button(Vec2 centre, Colour colour) {
    return Polygon(Ellipse(Vec2(0.026f), 5), colour).Move({centre, 0});
}

Mesh FishEmblem(Colour colour) {
    return Polygon({{0.08f, 0},
                    {0.03f, 0.042f},
                    {-0.035f, 0.01f},
                    {-0.08f, 0.042f},
                    {-0.08f, -0.042f},
                    {-0.035f, -0.01f},
                    {0.03f, -0.042f}},
                   colour);
}

// A flat hoop that faces forwards.
Mesh Hoop(float outer, float inner, int sides, Colour colour) {
    // Both points share a height, so the lathe makes a flat ring with faces on one side; turning
    // it about x points its axis forwards.
    return Lathe({{outer, 0}, {inner, 0}}, sides, colour).Rotate({90, 0, 0});
}

Mesh Spectacles(Colour colour) {
    const Vec3 lens = kEye + kForward * 0.02f;
    // The bridge spans the middle, so it is added after the mirroring; any earlier and it would be
    // there twice.
    return Hoop(0.094f, 0.074f, 8, colour)
        .Move(lens)
        .AddMirrorImage()
        .Add(Patch({0, 0.01f}, {0.08f, 0.018f}, colour).Move(kForward * lens.z));
}

Mesh Neckband(Colour colour) {
    return Lathe({{0.235f, 1.12f}, {0.2f, 1.22f}}, 8, colour).Scale({1, 1, 0.88f});
}

Mesh Ball(float radius, Vec3 at, Colour colour) {
    return Icosphere(radius, 0, colour).Move(at);
}

Mesh Player(const Rig& rig) {
    constexpr Colour kHair = Hex(0x6B4226);
    // Read as (radius, height): from the axis out under the brim to its edge, back in to the crown
    // and up to the top. The colours follow these bands, so the coral one rings the foot of the
    // crown.
    const Outline hat{{0, 0.24f}, {0.46f, 0.11f}, {0.3f, 0.225f}, {0.285f, 0.28f}, {0.22f, 0.42f}, {0, 0.45f}};
    Mesh creel = Loft({RingAroundY(Ellipse({0.2f, 0.11f}, 4), {0, 0.76f, -0.26f}),
                       RingAroundY(Ellipse({0.25f, 0.14f}, 4), {0, 0.98f, -0.26f}),
                       RingAroundY(Ellipse({0.22f, 0.11f}, 4), {0, 1.07f, -0.23f})},
                      {kSand, kLagoon});
    // Turned to face backwards. The creel's rear wall leans from z -0.338 at height 0.76 to -0.359
    // at 0.98, about 5.5 degrees, and the fish lies about 0.008 outside it.
    creel.Add(FishEmblem(kDeep).Rotate({5.5f, 180, 0}).Move({0, 0.87f, -0.356f}));
    // Two torso rows: the seat in serge, and coral repeated for the five above. The hair lies flat
    // so that its crown does not poke through the hat. The badge's own 0.008 adds to the gap that
    // PressOnto leaves, 0.018 in all.
    return Figure(rig, {kWarmSkin, kHair, {kSerge, kCoral}, {kCoral, kCoral, kWarmSkin}, kSerge, kLeather})
        .Hair({.underHat = true})
        .OnHead(Fringe({{-0.2f, 0.21f},
                        {-0.2f, 0.1f},
                        {-0.08f, 0.15f},
                        {-0.02f, 0.1f},
                        {0.06f, 0.155f},
                        {0.2f, 0.12f},
                        {0.2f, 0.21f}},
                       kHair))
        .Hat(Lathe(hat, 10, {Shade(kSun, 0.9f), kSun, kCoral, kSun})
                 .Scale({1.06f, 1, 1})
                 .Rotate({-9, 0, 0})
                 .Move({0, 0, 0.02f}))
        .OnTorso(Neckband(kCream))
        .OnBack(creel)
        .Badge(Polygon({{-0.09f, 1.12f}, {0, 1.0f}, {0.09f, 1.12f}}, kCream).Move(kForward * 0.008f))
        .mesh;
}

Mesh Harbourmaster(const Rig& rig) {
    constexpr Colour kSnow = Hex(0xF2F2F0);
    Mesh cap =
        Lathe({{0, 0.2f}, {0.345f, 0.14f}, {0.335f, 0.23f}, {0.4f, 0.33f}, {0, 0.41f}}, 10, {kNavy, kSerge, kWhite});
    // At 98 degrees the peak points forwards and dips 8 degrees below level.
    cap.Add(Extrude({{-0.24f, 0}, {-0.15f, 0.2f}, {0.15f, 0.2f}, {0.24f, 0}}, 0.025f, kNavy)
                .Rotate({98, 0, 0})
                .Move({0, 0.18f, 0.22f}));
    cap.Add(Polygon(Ellipse(Vec2(0.055f), 6), kSun).Rotate({22, 0, 0}).Move({0, 0.25f, 0.352f}));
    const Outline whiskers{{0, -0.2f},      {0.1f, -0.17f},  {0.14f, -0.11f}, {0.3f, -0.07f},
                           {0.27f, -0.26f}, {0.13f, -0.37f}, {0, -0.41f}};
    // Bends the half beard round the jaw: it moves 0.215 forwards at the middle but only 0.098 at
    // x 0.3, where 1.3 times 0.09 is taken off.
    Mesh beard =
        Extrude(whiskers, 0.2f, kSnow).Warp([](Vec3 at) { return at + kForward * (0.215f - 1.3f * at.x * at.x); });
    beard.Add(Polygon({{0, -0.085f}, {0, -0.118f}, {0.14f, -0.14f}, {0.08f, -0.08f}}, kSnow).Move(kForward * 0.305f));
    Mesh buttons;
    for (float height : {0.8f, 0.92f}) buttons.Add(Button({0.075f, height}, kSun));
    // Row 1 is a belt, with the sun colour as a buckle on the front panel. The buttons are pressed
    // on to the torso after it has been widened, so they lie on the belly.
    return Figure(rig, {.skin = kFairSkin,
                        .hair = kSnow,
                        .torso = {kSerge, {kSun, kNavy}, kSerge},
                        .arm = {kSun, kSerge},
                        .leg = kCream,
                        .shoes = kNavy,
                        .belly = 1.25f})
        .Hair({.back = -0.12f, .underHat = true})
        .OnHead(beard.AddMirrorImage())
        .Hat(cap.Rotate({-6, 0, 0}))
        .Badge(buttons.AddMirrorImage())
        .mesh;
}

Mesh Fishmonger(const Rig& rig) {
    // The lowest ring, at 1.13, clears the hair's outer edge at 1.09. The last ring has scale 0
    // and closes the top, so the open ends leave no hole there.
    Mesh scarf = Loft({Figure::HeadRing(0.14f, 1.13f), Figure::HeadRing(0.22f, 1.1f), Figure::HeadRing(0.34f, 0.85f),
                       Figure::HeadRing(0.39f, 0)},
                      {kSun, kCoral}, Ends::Open);
    // Raised before it is turned, so it swings out from the knot instead of spinning on the spot.
    scarf.Add(Ellipsoid({0.07f, 0.13f, 0.05f}, 4, 2, kSun)
                  .Move(kUp * 0.1f)
                  .Rotate({0, 0, -50})
                  .AddMirrorImage()
                  .Move({0, 0.28f, 0.27f}));
    const Mesh earring = Hoop(0.055f, 0.032f, 5, kSun).AddBackFaces().Rotate({0, 30, 0}).Move({0.335f, -0.15f, 0.03f});
    // A full ring of eight panels is cut down to those facing forwards: the front one and the two
    // diagonal ones, whose normals have a z of about 0.78.
    const Mesh apron = Loft({RingAroundY(Ellipse({0.31f, 0.245f}, 8), kUp * 0.69f),
                             RingAroundY(Ellipse({0.34f, 0.27f}, 8), kUp * 0.42f)},
                            kCream, Ends::Open)
                           .RemoveIf([](const Triangle& face) { return face.Normal().z < 0.3f; });
    return Figure(rig, {.skin = kDarkSkin,
                        .hair = kBlackHair,
                        .torso = {kSerge,
                                  kCream,
                                  {kCream, kCream, kLagoon},
                                  {kCream, kCream, kWhite},
                                  {kCream, kLagoon},
                                  {kDarkSkin, kLagoon}},
                        .arm = {kLagoon, kLagoon, kWhite, kDarkSkin},
                        .leg = {kSerge, kSerge, kSun},
                        .shoes = kSun,
                        .belly = 1.12f,
                        .lashes = true})
        .Hair({.sides = -0.02f, .back = -0.21f, .underHat = true})
        .OnHead(scarf.Add(Mesh(earring).AddMirrorImage()))
        .Skirt(Mesh(apron).AddBackFaces())
        .Badge(FishEmblem(kDeep).Scale(1.2f).Move({0, 0.87f, 0}))
        .mesh;
}

Mesh TackleSeller(const Rig& rig) {
    constexpr Colour kOlive = Hex(0x6F9A4A);
    constexpr Colour kKhaki = Hex(0xC9A566);
    constexpr Colour kGrizzled = Hex(0x5C5252);
    const Bands vest{kCream, kOlive};
    Mesh hat =
        Lathe({{0, 0.24f}, {0.42f, 0.12f}, {0.32f, 0.22f}, {0.275f, 0.38f}, {0, 0.4f}}, 9, {kKhaki, kKhaki, kOlive});
    // Tilted back 16 degrees to lie along the crown, which leans in by 0.045 over a rise of 0.16.
    hat.Add(FishEmblem(kCoral).Rotate({-16, 0, 15}).Move({0, 0.3f, 0.305f}));
    const Outline moustache{{0, -0.08f}, {0.08f, -0.078f}, {0.15f, -0.145f}, {0, -0.118f}};
    // The moustache is mirrored inside Add, since the spectacles already have both sides.
    return Figure(rig, {kTanSkin,
                        kGrizzled,
                        {kLeather, vest},
                        {kCream, kCream, kCream, kTanSkin},
                        {kLeather, kLeather, kCream},
                        kGrizzled})
        .Hair({.back = -0.13f, .underHat = true})
        .OnHead(Spectacles(kNavy).Add(Polygon(moustache, kGrizzled).Move(kForward * 0.295f).AddMirrorImage()))
        .Hat(hat.Scale({1.08f, 1, 1.02f}).Rotate({-7, 0, 0}))
        .Badge(Patch({0.17f, 0.81f}, {0.1f, 0.1f}, kKhaki)
                   .Add(Patch({0.165f, 0.96f}, {0.09f, 0.06f}, kKhaki))
                   .AddMirrorImage())
        .mesh;
}

Mesh Boatwright(const Rig& rig) {
    constexpr Colour kGinger = Hex(0xE2672B);
    constexpr Colour kDenim = Hex(0x3B82C4);
    Mesh goggles = Lathe({{0.085f, 0}, {0.08f, 0.06f}, {0.055f, 0.06f}, {0, 0.06f}}, 5, {kLeather, kSun, Hex(0xA8F0F0)})
                       .Rotate({62, 0, 0})
                       .Move({0.095f, 0.22f, 0.255f});
    const Points ponytail{{0, 0.18f, -0.26f}, {0, 0.25f, -0.38f}, {0, 0.1f, -0.5f}, {0, -0.2f, -0.44f}};
    // In rows 3 and 4 denim shows on the front and back panels alone. The goggles are mirrored
    // before the ponytail joins them, which keeps the ponytail single.
    return Figure(rig, {.skin = kFairSkin,
                        .hair = kGinger,
                        .torso = {kDenim,
                                  {kSun, kLeather},
                                  kDenim,
                                  {kDenim, kWhite, kWhite, kWhite, kDenim},
                                  {kDenim, kWhite, kWhite, kWhite, kDenim},
                                  kWhite},
                        .arm = {kWhite, kWhite, kFairSkin},
                        .leg = kDenim,
                        .shoes = kLeather,
                        .gloves = Hex(0xE0A040),
                        .belly = 0.95f,
                        .lashes = true})
        .Hair({.sides = -0.02f})
        .OnHead(
            goggles.AddMirrorImage().Add(Tube(ponytail, {0.05f, 0.1f, 0.13f, 0}, 5, {kLagoon, kGinger}, Ends::Open)))
        .Badge(Button({0.06f, 1.05f}, kSun).AddMirrorImage())
        .mesh;
}

Mesh Rival(const Rig& rig) {
    constexpr Colour kPlum = Hex(0x7B45C2);
    constexpr Colour kPlatinum = Hex(0xFFE08A);
    const Points quiff{{0, 0.22f, -0.12f}, {0, 0.29f, 0.12f}, {0.02f, 0.3f, 0.34f}, {0.05f, 0.46f, 0.44f}};
    // Starts on the middle line, so the mirrored halves meet and the edge from 0.01 to 0.045
    // becomes the bridge.
    const Outline lens{{0, 0.045f}, {0, 0.01f}, {0.035f, 0.005f}, {0.07f, -0.07f}, {0.17f, -0.07f}, {0.235f, 0.06f}};
    Mesh shades = Polygon(lens, kNavy)
                      .Add(Polygon({{0.1f, -0.05f}, {0.125f, -0.05f}, {0.17f, 0.035f}, {0.145f, 0.035f}}, kLagoon)
                               .Move(kForward * 0.004f));
    const Mesh collar = Lathe({{0.23f, 1.11f}, {0.41f, 1.27f}}, 8, Hex(0xDC2F4B)).RemoveIf([](const Triangle& face) {
        return face.Centre().z > 0.12f;
    });
    return Figure(rig, {.skin = kWarmSkin,
                        .hair = kPlatinum,
                        .torso = {kWhite, {kSun, kPlum}, {kNavy, kPlum}},
                        .arm = kPlum,
                        .leg = kWhite,
                        .shoes = Hex(0xDC2F4B),
                        .belly = 0.9f})
        .Hair({.sides = 0.03f, .back = -0.12f})
        .OnHead(Tube(quiff, {0.1f, 0.15f, 0.12f, 0}, 6, kPlatinum).Scale({1.45f, 1, 1}))
        .OnHead(shades.AddMirrorImage().Move(kForward * (kFacePlane + 0.022f)))
        .OnTorso(Mesh(collar).AddBackFaces())
        .Badge(Polygon(Ellipse(Vec2(0.05f), 6), kSun).Move({0, 0.99f, 0}))
        .mesh;
}

Mesh Grandmother(const Rig& rig) {
    constexpr Colour kSilver = Hex(0xD5D8E4);
    constexpr Colour kRose = Hex(0xF28DB2);
    constexpr Colour kTeal = Hex(0x2A9D9A);
    Mesh buttons;
    for (float height : {0.84f, 0.94f, 1.04f}) buttons.Add(Button({0, height}, kTeal));
    // The skirt's profile starts on the axis, so it closes itself underneath and, unlike the
    // apron, is given no back faces. The thin coral tube runs through the silver ball behind the
    // crown.
    return Figure(rig, {.skin = kTanSkin,
                        .hair = kSilver,
                        .torso = {kTeal, kRose, {kCream, kRose}},
                        .arm = kRose,
                        .leg = {kTeal, kTeal, kCream},
                        .shoes = kLeather,
                        .belly = 1.08f,
                        .lashes = true})
        .Hair({.sides = -0.03f})
        .OnHead(Spectacles(Hex(0xB23A5E)).Add(Ball(0.16f, {0, 0.37f, -0.12f}, kSilver)))
        .OnHead(Tube({{-0.23f, 0.36f, -0.1f}, {0.24f, 0.47f, -0.1f}}, {0.012f, 0.022f}, 3, kCoral))
        .Skirt(Lathe({{0, 0.45f}, {0.38f, 0.33f}, {0.29f, 0.7f}}, 8, kTeal).Scale({1, 1, 0.82f}))
        .Badge(buttons)
        .mesh;
}

Mesh Beachgoer(const Rig& rig) {
    constexpr Colour kShorts = Hex(0xFF9A3C);
    Mesh cap = Loft({Figure::HeadRing(0.15f, 1.12f), Figure::HeadRing(0.28f, 0.98f), Figure::HeadRing(0.36f, 0.6f),
                     Figure::HeadRing(0.38f, 0)},
                    kDeep);
    // Turned by -85 degrees about x, the peak points backwards, and -35 about y swings it off to
    // one side.
    cap.Add(Extrude({{-0.22f, 0}, {-0.15f, 0.26f}, {0.15f, 0.26f}, {0.22f, 0}}, 0.025f, kWhite)
                .Rotate({-85, -35, 0})
                .Move({0.13f, 0.17f, -0.2f}));
    const Bands segments{kCoral, kWhite, kCoral, kWhite, kCoral, kWhite, kCoral, kWhite};
    // The ring's inner radius of 0.205 lies within the waist, which reaches about 0.246 to each
    // side, so no gap shows. At height 0.73 OnTorso gives the chest a share of about 0.12, so the
    // ring moves mostly with the hips.
    return Figure(rig, {.skin = kBrownSkin,
                        .hair = kBlackHair,
                        .torso = {kShorts, kGrass, kGrass, kWhite, kGrass, {kBrownSkin, kGrass}},
                        .arm = kBrownSkin,
                        .leg = {kShorts, kShorts, kBrownSkin},
                        .shoes = kBrownSkin,
                        .belly = 0.88f})
        .Hair({.back = -0.1f, .underHat = true})
        .OnHead(Fringe(
            {{-0.13f, 0.2f}, {-0.1f, 0.12f}, {-0.04f, 0.15f}, {0, 0.1f}, {0.05f, 0.15f}, {0.1f, 0.12f}, {0.13f, 0.2f}},
            kBlackHair))
        .Hat(cap)
        .OnTorso(Torus(0.3f, 0.095f, 8, 6, segments).Scale({1, 1, 0.92f}).Move(kUp * 0.73f))
        .mesh;
}

}  // namespace

std::vector<Mesh> Outfits(const Rig& rig) {
    // The header promises this order, so a new outfit belongs at the end.
    return {Player(rig),     Harbourmaster(rig), Fishmonger(rig),  TackleSeller(rig),
            Boatwright(rig), Rival(rig),         Grandmother(rig), Beachgoer(rig)};
}

}  // namespace assetgen
