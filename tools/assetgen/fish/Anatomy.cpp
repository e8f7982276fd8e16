/*
 * Builds the parts of a fish that are added to its body: fins, face, painted marks and ornaments,
 * each group through one public function. The Look says which parts are wanted and how they are
 * coloured, and the Body supplies points, normals, girths and patches, so that the parts follow
 * its shape. Places on the body are pairs: the first number runs from 0 at the nose to 1 at the
 * tail, the second from 1 on the back to -1 on the belly. Paired parts are mostly made for one
 * flank and then mirrored.
 */
#include "assetgen/fish/Anatomy.h"

namespace assetgen {
namespace {

constexpr Colour kInk = Hex(0x14213A);
constexpr Colour kGullet = Hex(0x6B1F35);
// Shared by Eyes and Ornaments, so that the eyes stay on the ends of the hammer if it is resized.
constexpr Vec3 kHammerEnd{0.25f, 0.09f, -0.05f};

// Drawn about one unit long from a root at the origin, so the scale in Flippers is in effect the
// flipper's length.
const Outline kFlipper{{0.45f, 0.22f}, {1, 0.1f}, {0.85f, -0.22f}, {0.4f, -0.28f}};

// Fins pale towards their edges, and every other panel is darker, like the rays of a real one.
void AddPanel(Mesh& fin, const Look& look, std::size_t index, Vec2 root, Vec2 a, Vec2 b, bool bIsRoot = false) {
    const Colour inner = Shade(Hex(look.fins), index % 2 ? 0.9f : 1);
    const Colour outer = Mix(inner, kWhite, 0.2f);
    // This is twice the panel's area. Corners in a line, such as (0, 0), (1, 0) and (2, 0), give
    // 0, and such a panel is dropped because it would face nowhere.
    if (std::abs((a - root).x * (b - root).y - (a - root).y * (b - root).x) < 1e-6f) return;
    fin.triangles.push_back(
        {{Vertex{FromSide(root), inner}, Vertex{FromSide(a), outer}, Vertex{FromSide(b), bIsRoot ? inner : outer}}});
}

Mesh Fan(const Look& look, Vec2 root, const Outline& edge) {
    Mesh fan;
    // An edge of n points makes n - 1 panels, and one with fewer than two points makes none.
    for (std::size_t i = 1; i < edge.size(); ++i) AddPanel(fan, look, i, root, edge[i - 1], edge[i]);
    return fan.AddBackFaces();
}

// `side` is 1 on the back and -1 on the belly.
Mesh Ridge(const Look& look, const Body& body, const Fin& fin, float side) {
    // Feet are spread evenly whatever the spacing of the edge: five points on a fin from 0.2 to
    // 0.6 stand at 0.2, 0.3, 0.4, 0.5 and 0.6.
    const auto footAt = [&](std::size_t i) { return glm::mix(fin.from, fin.to, i / (fin.edge.size() - 1.0f)); };
    // Rooted at 0.8 of the girth, deeper than the 0.92 from which the tips are measured, so that
    // the fin grows out of the body without a gap.
    const auto root = [&](std::size_t i) { return Vec2(footAt(i), side * body.GirthAt(footAt(i)).y * 0.8f); };
    const auto tip = [&](std::size_t i) {
        const float along = glm::mix(fin.from, fin.to, fin.edge[i].x);
        return Vec2(along, side * (body.GirthAt(along).y * 0.92f + fin.edge[i].y * fin.height));
    };
    Mesh ridge;
    for (std::size_t i = 1; i < fin.edge.size(); ++i) {
        AddPanel(ridge, look, i, root(i - 1), tip(i - 1), tip(i));
        // The second half of each strip has two corners on the root, and both must keep the darker
        // inner colour.
        AddPanel(ridge, look, i, root(i - 1), tip(i), root(i), true);
    }
    return ridge.AddBackFaces();
}

Mesh Tail(const Look& look) {
    Mesh tail = Fan(look, {-0.08f, 0}, look.plan.tail);
    // Flukes are tipped a little, or they would vanish from the side.
    if (look.plan.carriage == Carriage::Fluked) tail.Rotate({0, 0, 90}).Rotate({28, 0, 0});
    // The fan's root lies 0.08 ahead of the joint, so the tail overlaps the body. The move comes
    // last because the turns above are about the origin.
    return tail.Move(FromSide({1, 0}));
}

Mesh Flippers(const Look& look, const Body& body) {
    const bool winged = look.Has(kWings);
    const bool isLarge = look.plan.flipper > 0.25f;
    // Just behind the eye: with an eye at 0.15 and a radius of 0.05, the flipper sits at 0.28.
    const float along = look.plan.eye.x + look.plan.eyeRadius + 0.08f;
    return Fan(look, {0, 0}, kFlipper)
        .Scale(winged ? 0.58f : look.plan.flipper)
        .Rotate({winged    ? 32
                 : isLarge ? -48
                           : -18,
                 -32, 0})
        .Move(body.PointAt({along, winged    ? 0.1f
                                   : isLarge ? -0.5f
                                             : -0.28f}) *
              Vec3(0.96f, 1, 1))
        .AddMirrorImage();
}

// A button that looks along `normal`, with its pupil towards the nose.
Mesh Eye(float radius, Vec3 at, Vec3 normal) {
    const Outline circle = Ellipse(Vec2(1), 10);
    // Everything is built for a radius of 1 and scaled at the end. The discs stand at 0.25, 0.3
    // and 0.35, one in front of the other, so that they do not flicker through each other.
    Mesh eye = Loft({RingAroundZ(Ellipse(Vec2(1.14f), 10), {0, 0, -0.05f}), RingAroundZ(circle, {0, 0, 0.25f})}, kInk,
                    Ends::Open);
    eye.Add(Polygon(circle, kWhite).Move({0, 0, 0.25f}));
    eye.Add(Polygon(circle, kInk).Scale(0.64f).Move({-0.14f, 0, 0.3f}));
    eye.Add(Polygon(Ellipse(Vec2(0.22f), 6), kWhite).Move({-0.3f, 0.28f, 0.35f}));
    // The quarter turn makes the eye look along kRight, which is the direction that the rotation
    // below starts from.
    eye.Material(kGlow).Scale(radius).Rotate({0, 90, 0});
    return eye.Apply(Transform{at, RotationBetween(kRight, normal)}.Matrix());
}

Mesh Eyes(const Look& look, const Body& body) {
    const BodyPlan& plan = look.plan;
    const auto eyeAt = [&](Vec2 place) { return Eye(plan.eyeRadius, body.PointAt(place), body.NormalAt(place)); };
    if (look.Has(kHammer)) return Eye(plan.eyeRadius, kHammerEnd, kRight).AddMirrorImage();
    Mesh eyes = eyeAt(plan.eye);
    // Here the pair comes from flipping the second number, 0.4 and -0.4 for example, so there is
    // no mirror image to add.
    if (plan.carriage == Carriage::Level) return eyes.Add(eyeAt(plan.eye * Vec2(1, -1)));
    // The second eye goes on the same flank, and the mirror image then gives the other flank two
    // as well.
    if (plan.carriage == Carriage::Lopsided) eyes.Add(eyeAt(plan.eye + Vec2(0.13f, 0.32f)));
    return eyes.AddMirrorImage();
}

Mesh Smile(const Look& look, const Body& body) {
    const float reach = look.plan.smile;
    if (reach == 0) {
        return body.Patch({{0.1f, 0.22f}, {0.055f, 0.14f}, {0.055f, -0.14f}, {0.1f, -0.22f}}, kGullet, 2);
    }
    if (!look.Has(kTeeth)) {
        // The whole outline would bend inwards at `upper`, so the smile is cut there into two
        // convex pieces that share an edge. For a reach of 0.2 the cut runs from 0.13 to 0.14 and
        // the corner rises at 0.21.
        const Vec2 upper(reach * 0.65f, -0.33f);
        const Vec2 lower(reach * 0.7f, -0.47f);
        return body.Patch({{0, -0.3f}, upper, lower, {0, -0.52f}}, kInk, 2)
            .Add(body.Patch({upper, {reach * 1.05f, -0.2f}, lower}, kInk, 2));
    }
    Mesh grin = body.Patch({{0, -0.2f}, {reach, -0.16f}, {reach * 0.78f, -0.58f}, {0, -0.72f}}, kGullet, 2);
    // Teeth start every 0.25 of the reach and are 0.24 wide, which leaves a thin gap between them;
    // the last ends at 0.84, inside the grin.
    for (float share : {0.1f, 0.35f, 0.6f}) {
        const float from = reach * share;
        const float width = reach * 0.24f;
        grin.Add(body.Patch({{from, -0.2f}, {from + width, -0.2f}, {from + width / 2, -0.5f}}, kWhite, 3));
    }
    return grin;
}

Mesh Spike(Vec3 from, Vec3 reach, float radius, Colour colour) {
    return Tube({from, from + reach}, {radius, 0}, 3, colour, Ends::Open);
}

Mesh Prickles(const Look& look, const Body& body) {
    const float length = look.plan.girth.y * 0.3f;
    Mesh prickles;
    for (Vec2 place : {Vec2(0.2f, 0.95f),
                       {0.36f, 0.97f},
                       {0.52f, 0.97f},
                       {0.66f, 0.9f},
                       {0.44f, 0.5f},
                       {0.72f, 0.1f},
                       {0.24f, -0.95f},
                       {0.42f, -0.97f},
                       {0.6f, -0.95f},
                       {0.56f, -0.55f}}) {
        const Vec3 out = body.NormalAt(place);
        // Starts 0.02 under the skin and is longer by as much, so what shows is still `length`. A
        // girth of 0.2 gives prickles of 0.06 with a base radius of 0.024.
        prickles.Add(Spike(body.PointAt(place) - out * 0.02f, out * (length + 0.02f), length * 0.4f, Hex(look.belly)));
    }
    return prickles.AddMirrorImage();
}

Mesh Quills(const Look& look, const Body& body) {
    Mesh quills;
    for (float along : {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}) {
        const Vec3 foot = FromSide({along, body.GirthAt(along).y * 0.9f});
        // The lean changes along the back, from -0.04 at 0.2, a little towards the nose, to 0.31
        // at 0.7, well towards the tail, so the quills fan out.
        const Vec3 reach = FromSide({along * 0.7f - 0.18f, 0.38f});
        quills.Add(Tube({foot, foot + reach * 0.6f, foot + reach}, {0.03f, 0.024f, 0}, 3,
                        {Hex(look.back), Hex(look.marks)}, Ends::Open));
    }
    return quills;
}

Mesh Whiskers(const Look& look, const Body& body) {
    const Vec3 lip = body.PointAt({0.04f, -0.3f});
    return Tube(
               {lip, lip + Vec3(0.08f, -0.03f, 0.03f), lip + Vec3(0.14f, -0.12f, 0), lip + Vec3(0.17f, -0.18f, -0.09f)},
               {0.017f, 0.016f, 0.013f, 0.004f}, 3, Hex(look.belly), Ends::Open)
        .AddMirrorImage();
}

Mesh Lantern(const Look& look, Vec3 brow) {
    // The brow is at 0.22, so the bulb hangs at -0.14, in front of the nose.
    const Vec3 bulb = brow + FromSide({-0.36f, 0.06f});
    return Tube({brow, brow + FromSide({-0.05f, 0.2f}), brow + FromSide({-0.24f, 0.25f}), bulb}, {0.02f}, 3,
                Hex(look.fins), Ends::Open)
        .Add(Icosphere(0.085f, 0, Hex(0xFFF27A)).Material(kGlow).Move(bulb));
}

Mesh Crown(Vec3 brow) {
    Mesh crown = Lathe({{0.08f, 0}, {0.1f, 0.09f}, {0, 0.09f}}, 6, {kSun, kCoral});
    for (Vec2 point : Ellipse(Vec2(0.08f), 6)) {
        // Six points match the six sides of the band. Each starts inside it at 0.07 and leans
        // outwards by 0.6 of its own offset.
        crown.Add(Spike({point.x, 0.07f, point.y}, {point.x * 0.6f, 0.14f, point.y * 0.6f}, 0.04f, kSun));
    }
    return crown.Rotate({16, 0, 0}).Move(brow);
}

Mesh Spout(Vec3 brow) {
    Mesh spout;
    for (float lean : {-1.0f, 1.0f}) {
        // The two jets part along the length of the fish, one forwards and one back, rising to
        // 0.22 and falling again to 0.16.
        spout.Add(Tube({brow, brow + FromSide({0.02f * lean, 0.16f}), brow + FromSide({0.09f * lean, 0.22f}),
                        brow + FromSide({0.16f * lean, 0.16f})},
                       {0.012f, 0.024f, 0.036f, 0.01f}, 4, Hex(0x9AF0FF), Ends::Open));
    }
    return spout.Material(kGlow);
}

Mesh Horns(const Look& look, const Body& body) {
    if (look.plan.carriage != Carriage::Level) {
        return Spike(body.PointAt({0.18f, 0.85f}), FromSide({-0.2f, 0.18f}), 0.06f, kCream).AddMirrorImage();
    }
    const Mesh lobe = Tube({FromSide({0.08f, 0.15f}), FromSide({-0.08f, 0.18f}), FromSide({-0.18f, 0.1f})},
                           {0.05f, 0.045f, 0}, 4, Hex(look.fins), Ends::Open);
    // A copy is flipped, because the lobe itself is still needed for the other half.
    return Mesh(lobe).Scale({1, -1, 1}).Add(lobe);
}

}  // namespace

Mesh Fins(const Look& look, const Body& body) {
    Mesh fins = Tail(look);
    for (const Fin& fin : look.plan.back) fins.Add(Ridge(look, body, fin, 1));
    for (const Fin& fin : look.plan.belly) fins.Add(Ridge(look, body, fin, -1));
    // This also gates wings: a look with kWings but a flipper of 0 gets neither.
    if (look.plan.flipper > 0) fins.Add(Flippers(look, body));
    return fins;
}

Mesh Face(const Look& look, const Body& body) {
    return Eyes(look, body).Add(Smile(look, body));
}

Mesh Markings(const Look& look, const Body& body) {
    Mesh marks;
    const auto paint = [&](const Outline& places) { marks.Add(body.Patch(places, Hex(look.marks))); };
    const auto band = [](float from, float to) { return Outline{{from, 1}, {to, 1}, {to, -1}, {from, -1}}; };
    const auto stripe = [&](float across, float half) {
        // Tapers from twice `half` at 0.3 to a point at the tail.
        paint({{0.3f, across + half}, {0.3f, across - half}, {1, across}});
    };
    // Marks grow with the fish but never shrink to nothing: a girth of 0.2 gives 0.034.
    const float spot = 0.014f + body.GirthAt(0.5f).y * 0.1f;
    const Outline scatter{{0.39f, 0.3f}, {0.54f, 0.72f}, {0.57f, 0.2f}, {0.72f, 0.36f}, {0.78f, -0.22f}};

    switch (look.pattern) {
        case Pattern::Plain: break;
        case Pattern::Bars:
            for (float at : {0.36f, 0.52f, 0.68f}) paint({{at, 1}, {at + 0.1f, 1}, {at + 0.05f, -0.55f}});
            break;
        case Pattern::Bands:
            for (float at : {0.3f, 0.56f, 0.84f}) paint(band(at, at + 0.1f));
            break;
        case Pattern::Tiger:
            for (float at : {0.31f, 0.41f, 0.51f, 0.61f, 0.71f}) paint({{at, 1}, {at + 0.055f, 1}, {at + 0.06f, 0}});
            break;
        case Pattern::Stripe: stripe(0.24f, 0.22f); break;
        case Pattern::Stripes:
            for (float across : {-0.3f, 0.12f, 0.48f}) stripe(across, 0.09f);
            break;
        case Pattern::Spots:
            for (Vec2 place : scatter) {
                // `place` is a copy, so `scatter` stays as it was. On a body this narrow the spots
                // spread downwards: 0.72 becomes 0.564 and -0.22 becomes -0.564.
                if (look.plan.girth.x < look.plan.girth.y * 0.4f)
                    place.y = place.y * 1.2f - 0.3f;  // No belly to keep clear.
                paint(body.Around(place, Ellipse(Vec2(spot), 6)));
            }
            break;
        case Pattern::Stars:
            for (Vec2 place : scatter)
                paint(body.Around(place, {{0, spot * 1.3f}, {spot * 0.8f, 0}, {0, -spot * 1.3f}, {-spot * 0.8f, 0}}));
            break;
        case Pattern::Patches:
            paint(body.Around({0.36f, 0.5f}, Ellipse({0.1f, 0.06f}, 7)));
            paint(body.Around({0.68f, 0.05f}, Ellipse({0.13f, 0.075f}, 7)));
            break;
        case Pattern::EyeSpot:
            paint(band(0.18f, 0.28f));
            paint(body.Around({0.64f, 0.35f}, Ellipse(Vec2(0.08f), 8)));
            break;
        case Pattern::Chevrons:
            for (float at : {0.4f, 0.56f, 0.72f}) {
                // Two triangles meet on the middle of the flank and make a V that points to the
                // tail.
                for (float side : {-0.58f, 0.58f}) paint({{at, side}, {at + 0.04f, 0}, {at + 0.1f, 0}});
            }
            break;
        case Pattern::Gills:
            for (float at : {0.33f, 0.38f, 0.43f}) paint({{at, 0.45f}, {at + 0.024f, 0.05f}, {at, -0.3f}});
            break;
        case Pattern::Rainbow:
            // The bands run between neighbouring stations, so each starts exactly where the last
            // one ends. Five hues from ring 2 read kStations up to index 7; another hue would need
            // one more entry.
            for (int ring = 2; std::uint32_t hue : {0xFF5A6B, 0xFFC93C, 0x6FDE6B, 0x4FB8FF, 0x9A6BFF}) {
                marks.Add(body.Patch(band(kStations[ring], kStations[ring + 1]), Hex(hue)));
                ++ring;
            }
            break;
    }
    // One material covers the whole pattern, and a plain fish returns an empty mesh.
    return marks.Material(look.Has(kGlowing) ? kGlow : kLit);
}

Mesh Ornaments(const Look& look, const Body& body) {
    // Lantern, crown and spout all start from this point, at 0.9 of the girth so that their feet
    // are sunk in the body. The ornaments do not exclude one another, so a look with several of
    // these has them in the same place.
    const Vec3 brow = FromSide({0.22f, body.GirthAt(0.22f).y * 0.9f});
    Mesh mesh;
    if (look.Has(kBill)) mesh.Add(Spike(FromSide({0.05f, 0.015f}), FromSide({-0.46f, 0}), 0.036f, Hex(look.fins)));
    if (look.Has(kTusk)) {
        // Six radii make five segments, hence five colours, and the last radius of 0 closes the
        // tip.
        mesh.Add(Tube(Spline({FromSide({0.04f, 0.06f}), FromSide({-0.42f, 0.2f})}, 6),
                      {0.036f, 0.03f, 0.024f, 0.018f, 0.011f, 0}, 4, {kCream, kSand, kCream, kSand, kCream},
                      Ends::Open));
    }
    if (look.Has(kHammer)) {
        // One tube already spans both sides, so it is not mirrored. The scale brings its ends in
        // from 0.25 to 0.24, which leaves the eyes standing slightly proud of them.
        mesh.Add(Tube({kHammerEnd * Vec3(-1, 1, 1), {0, 0.04f, -0.02f}, kHammerEnd}, {0.066f, 0.075f, 0.066f}, 6,
                      Hex(look.back))
                     .Scale({0.96f, 1, 1}));
    }
    if (look.Has(kWhiskers)) mesh.Add(Whiskers(look, body));
    if (look.Has(kLantern)) mesh.Add(Lantern(look, brow));
    if (look.Has(kPrickles)) mesh.Add(Prickles(look, body));
    if (look.Has(kQuills)) mesh.Add(Quills(look, body));
    if (look.Has(kHorns)) mesh.Add(Horns(look, body));
    if (look.Has(kCrown)) mesh.Add(Crown(brow));
    if (look.Has(kSpout)) mesh.Add(Spout(brow));
    return mesh;
}

}  // namespace assetgen
