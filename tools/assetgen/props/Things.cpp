/*
 * Builds the small props from boxes, lathes, lofts and polygons, sized in the model's own units.
 * Symmetrical parts are made on one side and mirrored before they join the rest, and paint and
 * material calls come before the parts they must not touch, so the order of the chained calls
 * matters. The chest's coffer, hoard and lid take their common edges from kChestSize. The fish
 * shadow and the chest also get clips, whose poses are worked out from the time.
 */
#include "assetgen/props/Things.h"

#include "assetgen/kit/Kit.h"

namespace assetgen {
namespace {

constexpr Colour kOak = Hex(0xB5703A);
constexpr Colour kLeather = Hex(0x7A4526);
constexpr Vec3 kChestSize{1.1f, 0.5f, 0.74f};

// A half barrel along x that stands on y = 0.
Mesh Vault(float width, float radius, Colour colour) {
    // Six points cover half a turn. The quarter added for x puts it ahead of y, so the arch starts
    // at x = radius, peaks at 0.85 of the radius and ends at -radius.
    Outline arch;
    for (int step = 0; step <= 5; ++step)
        arch.emplace_back(radius * Wave(step / 10.0f + 0.25f), radius * 0.85f * Wave(step / 10.0f));
    return Extrude(arch, width, colour).Rotate({0, 90, 0});
}

Mesh Coffer() {
    Mesh coffer;
    // Each plank is a third of the height, so the centres lie at 1/6, 3/6 and 5/6 of it. The
    // middle one is darker to tell them apart.
    for (int plank = 0; plank < 3; ++plank) {
        coffer.Add(Box(kChestSize / Vec3(1, 3, 1), Shade(kOak, plank == 1 ? 0.88f : 1))
                       .Move(kUp * kChestSize.y * (plank + 0.5f) / 3.0f));
    }
    coffer.Add(Box({0.13f, kChestSize.y, kChestSize.z + 0.05f}, kSun)
                   .Move({0.38f, kChestSize.y / 2 - 0.005f, 0})
                   .AddMirrorImage());
    // The rim's top is at 0.5 - 0.03 + 0.04 = 0.51, just where Hoard puts its base. Chest hangs
    // the lid 0.005 above that.
    return coffer.Add(
        Box({kChestSize.x + 0.07f, 0.08f, kChestSize.z + 0.07f}, kSun).Move(kUp * (kChestSize.y - 0.03f)));
}

Mesh Hoard() {
    const Colour gold = Hex(0xFFD84D);
    // Scaled to 1.04 by 0.66, the heap stays inside the 1.1 by 0.74 coffer.
    Mesh hoard = Lathe({{1, 0}, {0.62f, 0.13f}, {0, 0.2f}}, 9, gold).Scale({0.52f, 1, 0.33f}).Mottle(0.14f, 3);
    // The fixed seed repeats the same coins. A draw added or moved in the loop changes the coins
    // after it.
    Random random(5);
    for (float x : {-0.36f, -0.16f, 0.04f, 0.2f, 0.38f}) {
        hoard.Add(Cylinder(0.085f, 0.025f, 7, Hex(0xFFF08F))
                      .Rotate(random.Offset({15, 0, 30}) + Vec3(40, 0, 0))
                      .Move({x, 0.19f - std::abs(x) * 0.28f, random.Range(0.02f, 0.16f)}));
    }
    // Set before the two gems are added, so that only the gold glows.
    hoard.Material(kGlow);
    hoard.Add(Icosphere(0.09f, 0, kCoral).Move({-0.2f, 0.09f, 0.24f}))
        .Add(Icosphere(0.08f, 0, kLagoon).Move({0.24f, 0.08f, 0.24f}));
    return hoard.Move(kUp * (kChestSize.y + 0.01f));
}

// Around its hinge.
Mesh Lid() {
    const float radius = kChestSize.z / 2;
    // Only the flat underside faces straight down, so it alone gets the red lining. The straps and
    // the lock come later and keep their own colour.
    Mesh lid = Vault(kChestSize.x, radius, kOak).PaintFaces([](const Triangle& face) {
        return face.Normal().y < -0.9f ? Hex(0xB8323F) : kOak;
    });
    lid.Add(Vault(0.13f, radius + 0.03f, kSun).Move({0.38f, -0.005f, 0}).AddMirrorImage());
    lid.Add(ChamferedBox({0.22f, 0.26f, 0.08f}, 0.03f, kSun).Move({0, -0.02f, radius + 0.05f}));
    // The lock's front is at radius + 0.09, so the keyhole floats 0.003 before it and does not
    // flicker.
    lid.Add(Polygon(Ellipse(Vec2(0.038f), 6), kNavy)
                .Add(Polygon({{0, 0}, {0.032f, -0.1f}, {-0.032f, -0.1f}}, kNavy))
                .Move({0, 0.01f, radius + 0.093f}));
    // Brings the back edge to z = 0, as the lid's node turns about its own origin.
    return lid.Move(kForward * radius);
}

}  // namespace

Model Bobber() {
    const Colour red = Hex(0xFF3F34);
    Mesh mesh = Lathe({{0, -0.24f}, {0.17f, -0.14f}, {0.24f, 0}, {0.24f, 0.09f}, {0.17f, 0.24f}, {0.04f, 0.31f}}, 8,
                      {kWhite, kWhite, kWhite, red});
    mesh.Add(Lathe({{0.04f, 0.3f}, {0.04f, 0.5f}, {0.085f, 0.57f}, {0, 0.68f}}, 5, {kWhite, kSun}).Material(kGlow));
    return Model("Bobber", mesh);
}

Model FishShadow() {
    // Half the width at each distance behind the nose. No faces overlap, or they would show darker.
    const Outline trunk{{0, 0}, {0.13f, 0.08f}, {0.22f, 0.26f}, {0.24f, 0.48f}, {0.17f, 0.8f}, {0.05f, 1.12f}};
    const auto flat = [](Vec2 point) { return Vec3(point.x, 0, -point.y); };
    Mesh mesh;
    // Each quad joins the centre line to the edge. The first has two corners at the nose and so is
    // really a triangle.
    for (std::size_t i = 1; i < trunk.size(); ++i) {
        mesh.AddQuad(flat({0, trunk[i - 1].y}), flat(trunk[i - 1]), flat(trunk[i]), flat({0, trunk[i].y}), kWhite);
    }
    mesh.AddTriangle(flat(trunk[2]), flat({0.46f, 0.58f}), flat(trunk[3]), kWhite);
    mesh.AddQuad(flat({0, 1.12f}), flat(trunk.back()), flat({0.27f, 1.5f}), flat({0, 1.36f}), kWhite);

    Model model;
    const int head = model.AddBone("Head", flat({0, 0.3f}));
    const int tail = model.AddBone("Tail", flat({0, 0.7f}), head);
    // Mirrored first, so that both halves get bound. The weight moves from head to tail with the
    // distance behind the nose: none at 0.45, half at 0.825, all at 1.2.
    mesh.AddMirrorImage().Material("fishShadow").Bind([&](Vec3 point) {
        return Binding{head, tail, glm::smoothstep(0.45f, 1.2f, -point.z)};
    });
    model.AddSkinnedMesh("Shadow", mesh);
    const auto addClip = [&](const char* name, float seconds, float degrees) {
        // The tail lags the head by a fifth of a cycle, which makes a wave run down the body. As
        // the tail is the head's child, it also inherits the head's turn.
        model.AddClip(name, seconds, [&](float time, Pose& pose) {
            pose[head].rotation = Euler({0, degrees * 0.2f * Wave(time / seconds), 0});
            pose[tail].rotation = Euler({0, degrees * Wave(time / seconds - 0.2f), 0});
        });
    };
    addClip("Normal", 1.2f, 16);
    addClip("Swim", 0.4f, 30);
    return model;
}

Model Chest() {
    Model model;
    const int coffer = model.AddMesh("Coffer", Coffer().Add(Hoard()));
    // The hinge is on the upper back edge. As a child of the coffer, the lid follows its squash.
    const int lid = model.AddMesh("Lid", Lid(), {{0, kChestSize.y + 0.015f, -kChestSize.z / 2}}, coffer);
    model.AddClip("Closed", 1, [](float, Pose&) {});
    model.AddClip("Open", 0.8f, [&](float time, Pose& pose) {
        // Width makes up for height: at 0.18 s the chest is 0.85 high and 1.15 wide, and only then
        // does the lid start to swing.
        const Curve<> squash{{0, 1}, {0.18f, 0.85f}, {0.36f, 1.12f}, {0.6f, 1}};
        const Curve<> swing{{0.18f, 0}, {0.5f, 118}, {0.65f, 98}, {0.8f, 105}};
        pose[coffer].scale = {2 - squash(time), squash(time), 1};
        pose[lid].rotation = Euler({-swing(time), 0, 0});
    });
    return model;
}

Model Suitcase() {
    Mesh mesh = ChamferedBox({1.2f, 0.82f, 0.38f}, 0.06f, kCoral).Add(Box({1.21f, 0.72f, 0.04f}, kCream));
    Mesh side = Box({0.11f, 0.84f, 0.4f}, kLeather)
                    .Add(Box({0.16f, 0.12f, 0.43f}, kSun).Move(kUp * 0.16f))
                    .Move(kRight * 0.34f);
    for (float y : {-0.34f, 0.34f}) side.Add(Box({0.15f, 0.15f, 0.39f}, kSun).Move({0.535f, y, 0}));
    mesh.Add(side.AddMirrorImage());
    // The ends at y = 0.4 are inside the body, which reaches 0.41, so they can stay open.
    mesh.Add(Tube({{-0.19f, 0.4f, 0}, {-0.15f, 0.57f, 0}, {0.15f, 0.57f, 0}, {0.19f, 0.4f, 0}}, {0.045f}, 4, kLeather,
                  Ends::Open));

    Mesh sticker = Polygon(Ellipse(Vec2(0.22f), 10), kCream);
    sticker.Add(Polygon({{0.16f, 0},
                         {0.06f, 0.085f},
                         {-0.07f, 0.02f},
                         {-0.15f, 0.08f},
                         {-0.15f, -0.08f},
                         {-0.07f, -0.02f},
                         {0.06f, -0.085f}},
                        kDeep)
                    .Move(kForward * 0.005f));
    sticker.Rotate({0, 0, 14}).Move(kForward * 0.196f);
    // The first Add is done before the second's argument is evaluated, so the front sticker is in
    // the mesh when Rotate turns the same sticker to the back.
    mesh.Add(sticker).Add(sticker.Rotate({0, 180, 0}));
    // The straps are 0.84 high, so half of that puts their lower ends on the ground.
    return Model("Suitcase", mesh.Move(kUp * 0.42f));
}

Model LensShard() {
    const Outline edge{{0.04f, 0.55f}, {0.3f, 0.12f}, {0.2f, -0.3f}, {-0.08f, -0.5f}, {-0.3f, -0.08f}, {-0.17f, 0.2f}};
    // A copy of the edge keeps the number of points equal, so that the rings of the loft match.
    Outline facet = edge;
    for (Vec2& point : facet) point *= 0.5f;
    Mesh shard =
        Loft({RingAroundZ(facet, kForward * -0.13f), RingAroundZ(edge, Vec3(0)), RingAroundZ(facet, kForward * 0.13f)},
             kWhite);
    // It shines by itself, so its facets are painted on.
    shard.PaintFaces([](const Triangle& face) {
        const Vec3 normal = face.Normal();
        return Mix(Hex(0x2FB8E8), kWhite,
                   0.4f + normal.y * 0.9f + normal.x * 0.4f + (std::abs(normal.z) > 0.99f ? 0.3f : 0));
    });
    return Model("LensShard", shard.Material(kGlow));
}

Model ReachRing() {
    // The zone scales the ring by three quarters of its radius, so this radius puts the ring on the zone's edge.
    constexpr float kRadius = 4.0f / 3;
    // Even, so that the two colours still alternate where peg 15 meets peg 0.
    constexpr int kPegs = 16;
    Mesh ring = Torus(kRadius, 0.035f, 72, 6, kSun).Move({0, 0.05f, 0});
    ring.Add(Torus(kRadius * 0.97f, 0.015f, 72, 4, kWhite).Move({0, 0.16f, 0}));
    for (int peg = 0; peg < kPegs; ++peg) {
        const Vec3 place = Euler({0, 360.0f * peg / kPegs, 0}) * (kRight * kRadius);
        ring.Add(Cylinder(0.028f, 0.2f, 6, peg % 2 ? kLagoon : kWhite).Move(place));
    }
    return Model("ReachRing", ring.Material(kGlow));
}

}  // namespace assetgen
