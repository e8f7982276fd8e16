/*
 * Builds a person as one skinned mesh. The constructor shapes the torso, head, face and limbs,
 * colours them from the Build and binds each part to bones of the rig; the chained methods then
 * add hair, hats and clothes to the same mesh. Head parts are modelled round the origin and moved
 * to the head's centre by AddToHead. AddTorso also keeps an unbound copy of the torso, which Badge
 * needs later. The rig is held by reference and must outlive the figure.
 */
#include "assetgen/characters/Figure.h"

namespace assetgen {
namespace {

constexpr Colour kInk = Hex(0x1F2233);
constexpr Colour kLips = Hex(0x7E2432);
constexpr int kTorsoSides = 8;

// The right half of the head seen from above, from the face round to the nape.
constexpr Vec2 kSkull[] = {{0.175f, kFacePlane}, {0.29f, 0.16f}, {0.315f, -0.03f}, {0.25f, -0.2f}, {0.1f, -0.285f}};

Mesh Sided(Side side, Mesh right) {
    return right.Scale(On(side, Vec3(1)));
}

// Moves each corner of a flat shape along z until it lies just in front of a surface.
Mesh PressOnto(Mesh shape, const Mesh& surface) {
    constexpr float kGap = 0.01f;
    return shape.Warp([&](Vec3 point) {
        // Stays 0 where no triangle covers the point, so a shape that overhangs the surface drops
        // back there to z 0.01 plus its own z.
        float front = 0;
        for (const Triangle& triangle : surface.triangles) {
            // Faces turned away or nearly edge-on are skipped, which also keeps the matrix below
            // from being singular.
            if (triangle.Normal().z < 0.01f) continue;
            const auto& [a, b, c] = triangle.corners;
            const Vec3 ab = b.position - a.position;
            const Vec3 ac = c.position - a.position;
            // Solves for the weights of b and c in the xy plane. With a at (0, 0), b at (1, 0) and
            // c at (0, 1), the point (0.25, 0.5) gets 0.25 and 0.5, which leaves 0.25 for a, so it
            // is inside.
            const Vec2 share = glm::inverse(glm::mat2(Vec2(ab), Vec2(ac))) * Vec2(point - a.position);
            if (std::min({share.x, share.y, 1 - share.x - share.y}) < -1e-3f) continue;
            front = std::max(front, (a.position + ab * share.x + ac * share.y).z);
        }
        return point + kForward * (front + kGap);
    });
}

// Rings above the joint follow the upper bone, rings below it the lower, and the ring at the joint both.
auto AcrossJoint(const Rig::Limb& limb, Vec3 top, Vec3 joint) {
    return [=](Vec3 point) {
        // The signed distance past the joint along the upper bone. The lower bone's share is 0 at
        // -0.09, a half at the joint and 1 at 0.09.
        const float beyond = glm::dot(point - joint, glm::normalize(joint - top));
        return Binding{limb.upper, limb.lower, glm::smoothstep(-0.09f, 0.09f, beyond)};
    };
}

}  // namespace

Figure::Figure(const Rig& rig, Build build) : _rig(rig), _build(std::move(build)) {
    AddTorso();
    AddHead();
    AddFace();
    for (Side side : kSides) {
        AddArm(side);
        AddLeg(side);
    }
}

Figure& Figure::Hair(Hairline line) {
    // The same edge is made twice, once inside the skull and once outside, to give the hair a rim.
    // The corner at z 0.16 scales to 0.14 or 0.17, so both edges choose the same height there.
    const auto edge = [&](float scale) {
        Points ring = HeadRing(0, scale);
        for (Vec3& point : ring) {
            point.y = point.z > 0.2f    ? 0.16f
                      : point.z > 0.1f  ? line.sides + 0.05f
                      : point.z > -0.1f ? line.sides
                                        : line.back;
        }
        return ring;
    };
    std::vector<Points> rings{edge(0.88f), edge(1.09f), line.underHat ? HeadRing(0.17f, 1.02f) : HeadRing(0.2f, 1.06f)};
    if (!line.underHat) rings.push_back(HeadRing(0.3f, 0.74f));
    rings.push_back(HeadRing(line.underHat ? 0.29f : 0.345f, 0));
    return OnHead(Loft(rings, _build.hair, Ends::Open));
}

Figure& Figure::OnHead(Mesh part) {
    AddToHead(std::move(part), _rig.head);
    return *this;
}

Figure& Figure::Hat(Mesh part) {
    AddToHead(std::move(part), _rig.hat);
    return *this;
}

Figure& Figure::OnTorso(Mesh part) {
    mesh.Add(part.Bind([this](Vec3 at) {
        // Follows the hips up to 0.66 and the chest from 0.98, with an even split at 0.82.
        return Binding{_rig.hips, _rig.chest, glm::smoothstep(0.66f, 0.98f, at.y)};
    }));
    return *this;
}

Figure& Figure::OnBack(Mesh part) {
    mesh.Add(part.Bind(_rig.chest));
    return *this;
}

Figure& Figure::Badge(Mesh shape) {
    return OnTorso(PressOnto(std::move(shape), _torso));
}

Figure& Figure::Skirt(Mesh part) {
    mesh.Add(part.Bind([this](Vec3 at) {
        const int thigh = _rig.legs[at.x < 0 ? kLeftSide : kRightSide].upper;
        // The thigh never takes more than 0.75, so the cloth keeps some hold on the hips; 0.125
        // below them it takes 0.375.
        return Binding{_rig.hips, thigh, 0.75f * glm::smoothstep(0.0f, 0.25f, kHips.y - at.y)};
    }));
    return *this;
}

Points Figure::HeadRing(float height, float scale) {
    Outline outline;
    for (Vec2 point : kSkull) {
        outline.push_back(point * scale);
        // Mirrored corners go in at the front, so the ring runs from the left of the nape past the
        // face to the right. Having ten corners at each scale lets these rings be lofted together.
        outline.insert(outline.begin(), Vec2(-point.x, point.y) * scale);
    }
    return RingAroundY(outline, kUp * height);
}

void Figure::AddTorso() {
    struct Section {
        float height;
        Vec2 radii;
        float fat;  // How much of the belly shows here.
    };
    constexpr Section kSections[] = {{0.54f, {0.22f, 0.15f}, 0.4f},  {0.68f, {0.275f, 0.21f}, 0.9f},
                                     {0.76f, {0.28f, 0.22f}, 1},     {0.87f, {0.28f, 0.22f}, 1},
                                     {0.98f, {0.275f, 0.21f}, 0.7f}, {1.1f, {0.26f, 0.18f}, 0.3f},
                                     {1.21f, {0.13f, 0.11f}, 0}};
    std::vector<Points> rings;
    for (const auto& [height, radii, fat] : kSections) {
        // A belly of 1.25 with fat 0.4 widens the ring by 1.1, from 0.22 to 0.242.
        rings.push_back(RingAroundY(Ellipse(radii * glm::mix(1.0f, _build.belly, fat), kTorsoSides), kUp * height));
    }
    _torso = Loft(rings, kWhite).PaintFaces([&](const Triangle& face) {
        const Vec3 centre = face.Centre();
        // A face at height 0.8 has three sections below it, so it is in row 2. A build with fewer
        // rows repeats its last one upwards, and it needs at least one.
        const auto row = std::ranges::count_if(kSections, [&](const Section& at) { return at.height < centre.y; }) - 1;
        // The angle from the front, the same for left and right; 1.3 makes up for the torso being
        // shallower than it is wide. A quarter turn gives panel 2 and the back gives panel 4.
        const float around = std::atan2(std::abs(centre.x), centre.z * 1.3f);
        return _build.torso[std::clamp<int>(row, 0, _build.torso.size() - 1)][std::lround(around / kTau * kTorsoSides)];
    });
    OnTorso(_torso);
}

void Figure::AddHead() {
    const Mesh skull = Loft({HeadRing(-0.285f, 0.62f), HeadRing(-0.24f, 0.91f), HeadRing(-0.14f, 1), HeadRing(0.13f, 1),
                             HeadRing(0.19f, 0.8f)},
                            _build.skin);
    const Colour flushed = Mix(_build.skin, kCoral, 0.22f);
    Mesh pair = Extrude(Ellipse({0.058f, 0.068f}, 6), 0.05f, flushed).Rotate({0, 30, 0}).Move({0.32f, -0.045f, 0.03f});
    pair.Add(PressOnto(Polygon(Ellipse({0.036f, 0.03f}, 6), Mix(_build.skin, kCoral, 0.5f)).Move({0.215f, -0.09f, 0}),
                       skull));
    OnHead(skull).OnHead(pair.AddMirrorImage());
    OnHead(Lathe({{0.046f, 0}, {0.032f, 0.036f}, {0, 0.046f}}, 5, flushed)
               .Scale({1, 1, 0.8f})
               .Rotate({90, 0, 0})
               .Move({0, -0.062f, kFacePlane}));
}

void Figure::AddFace() {
    for (Side side : kSides) {
        Mesh eye = Polygon(Ellipse({0.04f, 0.058f}, 8), kInk);
        if (_build.lashes) eye.Add(Sided(side, Polygon({{0.01f, 0.05f}, {0.07f, 0.052f}, {0.034f, 0.012f}}, kInk)));
        // Not mirrored, so both eyes have the glint on the same side.
        eye.Add(Polygon(Ellipse({0.016f, 0.019f}, 5), kWhite).Move({0.011f, 0.022f, 0.004f}));
        AddToHead(eye.Move(On(side, kEye)), _rig.eyes);

        const Outline brow{{-0.048f, -0.01f}, {0.052f, -0.016f}, {0.04f, 0.01f}, {-0.042f, 0.017f}};
        AddToHead(Sided(side, Polygon(brow, Shade(_build.hair, 0.8f)).Move(kBrow)), _rig.brows[side]);
    }
    const Outline smile{{-0.072f, 0.022f}, {-0.05f, -0.012f}, {-0.02f, -0.026f},
                        {0.02f, -0.026f},  {0.05f, -0.012f},  {0.072f, 0.022f}};
    const Outline teeth{{-0.056f, 0.018f}, {-0.046f, 0.004f}, {0.046f, 0.004f}, {0.056f, 0.018f}};
    AddToHead(Polygon(smile, kLips).Add(Polygon(teeth, kWhite).Move(kForward * 0.004f)).Move(kMouth), _rig.mouth);
}

void Figure::AddArm(Side side) {
    const Rig::Limb& arm = _rig.arms[side];
    const Vec3 down = glm::normalize(kElbow - kShoulder);
    // The ring 0.09 above the elbow is where the blend in AcrossJoint begins, so the sleeve above
    // it stays rigid.
    const Points path{kShoulder - down * 0.075f, kShoulder, kElbow - down * 0.09f, kElbow, kPalm - down * 0.05f};
    const Mesh sleeve = Tube(path, {0.04f, 0.105f, 0.098f, 0.08f, 0.068f}, 6, _build.arm, Ends::Open);
    mesh.Add(Sided(side, sleeve).Bind(AcrossJoint(arm, On(side, kShoulder), On(side, kElbow))));

    const Colour colour = _build.gloves.value_or(_build.skin);
    Mesh fist = Ellipsoid({0.104f, 0.108f, 0.11f}, 6, 4, colour);
    fist.Add(Cone(0.045f, 0.09f, 3, colour).Rotate({100, -25, 0}).Move({-0.02f, 0.02f, 0.055f}));
    mesh.Add(Sided(side, fist.Rotate({0, 0, 25}).Move(kPalm)).Bind(arm.end));
}

void Figure::AddLeg(Side side) {
    const Rig::Limb& leg = _rig.legs[side];
    const Points path{kHipJoint + Vec3(-0.015f, 0.05f, 0), kKnee + kUp * 0.09f, kKnee, kAnkle - kUp * 0.02f};
    const Mesh trouser = Tube(path, {0.12f, 0.125f, 0.112f, 0.078f}, 6, _build.leg, Ends::Open);
    mesh.Add(Sided(side, trouser).Bind(AcrossJoint(leg, On(side, kHipJoint), On(side, kKnee))));

    const Outline sole{{0.06f, -0.11f}, {0.11f, 0.06f},  {0.07f, 0.21f},
                       {-0.07f, 0.21f}, {-0.11f, 0.06f}, {-0.06f, -0.11f}};
    const Mesh shoe =
        Loft({RingAroundY(sole, Vec3(0)), RingAroundY(sole, kUp * 0.085f),
              RingAroundY({{0.055f, -0.09f}, {0.1f, 0}, {0.055f, 0.1f}, {-0.055f, 0.1f}, {-0.1f, 0}, {-0.055f, -0.09f}},
                          kUp * 0.17f)},
             _build.shoes);
    mesh.Add(Mesh(shoe).Move(On(side, {kAnkle.x, 0, 0})).Bind(leg.end));
}

void Figure::AddToHead(Mesh part, int bone) {
    mesh.Add(part.Move(kHeadCentre).Bind(bone));
}

}  // namespace assetgen
