/*
 * Turns finished islands into two pictures by rasterising their triangles from above. Both
 * painters first lay down the terrain, then run over the placements to collect marks in separate
 * rasters, blur the shadows and copy the fields into colour channels. The ground picture is in one
 * island's own space, while the chart moves each island to its origin and shares one set of
 * rasters between them. Heights have to be complete before a shadow is cast on them, and blurring
 * has to wait for the last mark.
 */
#include "assetgen/world/Maps.h"

#include "assetgen/world/Raster.h"

namespace assetgen {
namespace {

constexpr int kGroundPixels = 1536;
constexpr int kChartPixels = 1536;
constexpr Vec2 kChartCentre{160, 160};
constexpr float kChartSpan = 640;
// The chart's depths start above the water, so that the waterline falls between two values.
constexpr float kChartHeadroom = 0.5f;

// The way that the sun in content/templates/world/Sky.yaml shines.
Vec3 Sunlight() {
    return Euler({48, -102, 0}) * kForward;
}

// Marks the shadow that a mesh throws on a surface of the given heights.
void CastShadow(Mesh mesh, const Raster& heights, Raster& shadow) {
    // Each corner slides along the light until it is no longer above the surface, and the
    // flattened face between the landed corners is the shadow. The light must point downwards or
    // the loop would not end. Corners outside the raster are compared with its nearest edge cell,
    // and corners that start below the surface stay where they are.
    const Vec3 light = Sunlight();
    mesh.Warp([&](Vec3 point) {
        constexpr float kStep = 0.15f;
        while (point.y > heights[heights.CellAt(Flat(point))]) point += light * kStep;
        return point;
    });
    for (const Triangle& face : mesh.triangles)
        shadow.EachUnder(face, [&](Raster::Cell cell, Vec3) { shadow[cell] = 1; });
}

// Below 0.2 is darker sand (wet, or rippled), above 0.5 turf or weed, and above 0.8 a lusher patch.
float Growth(const Soil& soil, Vec3 point) {
    const Vec2 at = Flat(point);
    const float grain = Noise(at / 1.1f);
    // Both branches give about 0.1 at the waterline, so no seam shows there. Below it, ripples
    // fade out towards the shore and weed is held back where the water is shallower than 2.5. Its
    // cap of 0.7 keeps it under the lusher patches.
    if (point.y < 0) {
        const float ripple = 0.22f + 0.1f * std::sin(at.x * 2.6f + at.y * 1.3f + 5 * Noise(at / 3.5f));
        const float weed = Noise(at / 5.0f) + 0.4f * grain - std::max(0.0f, point.y + 2.5f);
        return std::max(std::min(ripple, 0.1f - point.y * 0.3f), std::min(weed, 0.7f));
    }
    const float dryness = std::min(0.1f + 0.45f * point.y + 0.015f * grain, 0.3f + 0.125f * Noise(at / 0.5f));
    // Passes 0.5 at the soil's turf line, which the two noises shift by at most 0.14 up or down.
    const float turf = 0.5f + 2 * (point.y - soil.turfLine + 0.1f * Noise(at / 2.5f) + 0.04f * grain);
    return std::max(dryness, std::min(turf, 0.77f + 0.14f * Noise(at / 6.0f) + 0.05f * grain));
}

// Above 0.5 is a trail, and above 0.8 a stone that is set in it.
float Wear(const std::vector<Trail>& trails, Vec2 at) {
    // With no trail near, this stays at -1 and the result stays below 0.5, whatever the noise
    // adds.
    float within = -1;
    for (const Trail& trail : trails) within = std::max(within, trail.width / 2 - DistanceToLine(at, trail.line));
    // Every other row of cells is shifted by half a cell, as in brickwork. Noise at whole numbers
    // is constant over a cell, so each cell has one stone size, and a size below zero leaves the
    // cell without a stone.
    const Vec2 grid = at / 1.3f + Vec2(std::floor(at.y / 1.3f) / 2, 0);
    const float size = 0.2f + 0.3f * Noise(glm::floor(grid) * 7.0f);
    const float stone = size - glm::length(glm::fract(grid) - 0.5f);
    return std::min(0.5f + 0.4f * (within + 0.22f * Noise(at / 0.9f)), std::max(0.65f, 0.8f + stone));
}

// Dabs foam wherever an edge of the mesh passes through the surface.
void MarkWaterline(const Mesh& mesh, Raster& foam) {
    for (const Triangle& face : mesh.triangles) {
        Outline crossings;
        for (int side = 0; side < 3; ++side) {
            const Vec3 a = face.corners[side].position;
            const Vec3 b = face.corners[(side + 1) % 3].position;
            // A corner at exactly 0 counts as above, so a face has either no crossing or two, and
            // the divisor is never 0. Heights of 1 and -3 put the crossing a quarter of the way
            // from a to b.
            if ((a.y < 0) != (b.y < 0)) crossings.push_back(Flat(glm::mix(a, b, a.y / (a.y - b.y))));
        }
        if (crossings.size() != 2) continue;
        float along = 0;
        while (along < 1) {
            foam.Dab(glm::mix(crossings[0], crossings[1], along), 1.2f, 1);
            along += 0.125f;
        }
    }
}

}  // namespace

Image PaintGround(const Island& island) {
    Image image(kGroundPixels, kGroundPixels, {0.3f, 0, 0});
    Raster heights(Vec2(0), 2 * kIslandReach, kGroundPixels, kSeaFloor);
    for (const Triangle& facet : island.terrain.Ground().triangles) {
        heights.EachUnder(facet, [&](Raster::Cell cell, Vec3 point) {
            heights[cell] = point.y;
            const Vec2 at = Flat(point);
            image.At(cell.x, cell.y) = {Growth(island.soil, point), point.y > 0 ? Wear(island.trails, at) : 0, 0,
                                        point.y > 0 ? island.UnlitShare(at) : 1};
        });
    }

    Raster shadow(Vec2(0), 2 * kIslandReach, kGroundPixels);
    for (const Placement& placement : island.placements) {
        CastShadow(placement.PlacedMesh(), heights, shadow);
        const float footprint = placement.prop.radius * placement.scale;
        // Darkens the ground round the foot of a prop, except for one that is placed at height 0.
        if (placement.position.y != 0) shadow.Dab(Flat(placement.position), footprint * 1.2f, 1);
    }
    shadow.Blur();
    shadow.Blur();
    for (int y = 0; y < kGroundPixels; ++y) {
        for (int x = 0; x < kGroundPixels; ++x) image.At(x, y).b = shadow[{x, y}];
    }
    return image;
}

Image PaintSeaChart(const std::vector<Island>& islands) {
    const Raster surface(kChartCentre, kChartSpan, kChartPixels);
    Raster depth(kChartCentre, kChartSpan, kChartPixels, -kSeaFloor);
    Raster foam = surface;
    Raster shadow = surface;
    for (const Island& island : islands) {
        const Mesh ground = Mesh(island.terrain.Ground()).Move(island.origin);
        for (const Triangle& facet : ground.triangles) {
            depth.EachUnder(facet, [&](Raster::Cell cell, Vec3 point) { depth[cell] = -point.y; });
        }
        for (const Placement& placement : island.placements) {
            Mesh mesh = placement.PlacedMesh().Move(island.origin);
            MarkWaterline(mesh, foam);
            // Submerged faces go first, because corners under the surface do not slide and would
            // print their outline straight down.
            CastShadow(mesh.RemoveIf([](const Triangle& face) { return face.Centre().y < 0; }), surface, shadow);
        }
    }
    shadow.Blur();

    Image image(kChartPixels, kChartPixels);
    for (int y = 0; y < kChartPixels; ++y) {
        for (int x = 0; x < kChartPixels; ++x) {
            // The root spends most of the 256 steps on the shallows.
            const float share = std::max(0.0f, (depth[{x, y}] + kChartHeadroom) / (kChartHeadroom - kSeaFloor));
            image.At(x, y) = {std::sqrt(share), foam[{x, y}], shadow[{x, y}]};
        }
    }
    return image;
}

}  // namespace assetgen
