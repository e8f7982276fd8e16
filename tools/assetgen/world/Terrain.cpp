/*
 * Shapes an island from its outlines and mounds, then freezes it into triangles. The constructor
 * smooths the outlines before it builds the facets, since every height is derived from the
 * distance to them. SmoothHeight gives the ideal surface and is sampled only at the facets'
 * corners; Height and Normal read the finished facets instead.
 */
#include "assetgen/world/Terrain.h"

namespace assetgen {
namespace {

constexpr float kBeachWidth = 9;
constexpr float kBeachHeight = 1.5f;
constexpr float kTerraceSkirt = 9;
constexpr float kFacetWidth = 3.7f;

float VolcanoHeight(const Mound& volcano, Vec2 at) {
    const float out = glm::distance(at, volcano.centre) / volcano.radius;
    // The crater is a shallow dish, so that whoever gets in can walk out.
    if (out < kCraterShare) return volcano.height - 2 * (1 - glm::smoothstep(0.4f, 1.0f, out / kCraterShare));
    const float up = std::max(0.0f, (1 - out) / (1 - kCraterShare));
    // Full height at the crater's rim and 0 from the foot outwards. The noise vanishes at both, so
    // the slope joins the crater and the land without a step.
    return volcano.height * std::pow(up, 1.6f) + Noise(at / 6.0f) * 7 * up * (1 - up);
}

}  // namespace

Terrain::Terrain(Landform form) : _form(std::move(form)) {
    _form.coast = Smoothed(_form.coast);
    for (Outline& inlet : _form.inlets) inlet = Smoothed(inlet);
    _ground = Facets(1);
}

float Terrain::Inland(Vec2 at) const {
    float inland = DistanceInside(at, _form.coast);
    for (const Outline& inlet : _form.inlets) {
        // Sheltered water has narrower beaches.
        const float away = -DistanceInside(at, inlet);
        // 5 metres from an inlet count as 8, so the beach is over sooner. The smallest distance
        // wins, which makes an inlet sea even in the middle of the land.
        inland = std::min(inland, away > 0 ? away * 1.6f : away);
    }
    return inland;
}

Vec2 Terrain::Seaward(Vec2 at) const {
    const Vec2 x{1, 0};
    const Vec2 z{0, 1};
    // Compares Inland one metre to each side and points to where it falls fastest.
    return glm::normalize(Vec2(Inland(at - x) - Inland(at + x), Inland(at - z) - Inland(at + z)));
}

float Terrain::Height(Vec2 at) const {
    const Triangle* facet = FacetAt(at);
    if (!facet) return kSeaFloor;
    const auto& [a, b, c] = facet->corners;
    return glm::dot(Weights(at, *facet), Vec3(a.position.y, b.position.y, c.position.y));
}

Vec3 Terrain::Normal(Vec2 at) const {
    const Triangle* facet = FacetAt(at);
    return facet ? facet->Normal() : kUp;
}

Mesh Terrain::Facets(float coarseness) const {
    Points points;
    const auto offer = [&](Vec2 at, float spacing) {
        const auto crowds = [&](Vec3 other) { return glm::distance(Flat(other), at) < spacing; };
        // A point is refused if an earlier one is too near, so whatever is offered first keeps its
        // exact place.
        if (std::ranges::none_of(points, crowds)) points.push_back(Raised(at, SmoothHeight(at)));
    };
    // Craters and the waterline get their corners first, so that their outlines come out clean.
    for (const Mound& volcano : _form.volcanoes) {
        offer(volcano.centre, 1);
        for (Vec2 rim : Ellipse(Vec2(volcano.radius * kCraterShare), 11)) offer(volcano.centre + rim, 1);
    }
    for (Vec2 at : _form.coast) offer(at, kFacetWidth * coarseness);
    for (const Outline& inlet : _form.inlets) {
        for (Vec2 at : inlet) offer(at, kFacetWidth * coarseness * 0.7f);
    }
    // The fixed seed gives the same ground on every run. Corners thin out at sea: 20 metres
    // offshore the spacing is 3.7 + 6 metres.
    Random random(7);
    for (int attempt = 0; attempt < 30000; ++attempt) {
        const Vec2 at = Flat(random.Offset(Vec3(kIslandReach)));
        const float offshore = std::max(0.0f, -Inland(at));
        if (Depth(offshore) < 4 - kSeaFloor) offer(at, (kFacetWidth + offshore * 0.3f) * coarseness);
    }
    // SmoothHeight stops at 0.5 below the sea floor, so facets that lie wholly at that depth are
    // dropped here.
    return Triangulate(points).RemoveIf([](const Triangle& facet) { return facet.Centre().y < kSeaFloor - 0.4f; });
}

float Terrain::Depth(float offshore) const {
    constexpr float kDropOff = 3.2e-5f;
    return offshore * (_form.shelf + kDropOff * offshore * offshore);
}

float Terrain::SmoothHeight(Vec2 at) const {
    const float inland = Inland(at);
    if (inland < 0) return std::max(-Depth(-inland), kSeaFloor - 0.5f);

    float relief = 0.5f + 0.3f * Noise(at / 11.0f);
    for (const Mound& hill : _form.hills) {
        const float share = glm::smoothstep(0.0f, 1.0f, 1 - glm::distance(at, hill.centre) / hill.radius);
        relief += share * (hill.height + 1.2f * Noise(at / 5.0f));
    }
    for (const Mound& volcano : _form.volcanoes) relief += VolcanoHeight(volcano, at);
    for (const Mound& terrace : _form.terraces) {
        const float away = glm::smoothstep(0.0f, kTerraceSkirt, glm::distance(at, terrace.centre) - terrace.radius);
        // The beach's height is taken off because it is added again below: a terrace of height 6
        // has a relief of 4.5. Terraces come last so that they level hills and volcanoes too.
        relief = glm::mix(terrace.height - kBeachHeight, relief, away);
    }
    // The beach climbs to 1.5 over the first 9 metres. Relief starts at 4 metres inland and counts
    // in full from 13, so mounds nearer to the shore are flattened.
    return kBeachHeight * std::min(inland / kBeachWidth, 1.0f) + relief * glm::smoothstep(4.0f, 13.0f, inland);
}

const Triangle* Terrain::FacetAt(Vec2 at) const {
    const auto found =
        std::ranges::find_if(_ground.triangles, [&](const Triangle& facet) { return IsInside(Weights(at, facet)); });
    return found == _ground.triangles.end() ? nullptr : &*found;
}

}  // namespace assetgen
