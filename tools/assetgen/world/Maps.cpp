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
    return Euler({50, -55, 0}) * kForward;
}

// Marks the shadow that a mesh throws on a surface of the given heights.
void CastShadow(Mesh mesh, const Raster& heights, Raster& shadow) {
    const Vec3 light = Sunlight();
    mesh.Warp([&](Vec3 point) {
        constexpr float kStep = 0.15f;
        while (point.y > heights[heights.CellAt(Flat(point))]) point += light * kStep;
        return point;
    });
    for (const Triangle& face : mesh.triangles)
        shadow.EachUnder(face, [&](Raster::Cell cell, Vec3) { shadow[cell] = 1; });
}

float Edge(float value, float softness) {
    return glm::smoothstep(-softness, softness, value);
}

Colour SeabedColour(const Soil& soil, Vec3 point) {
    const Vec2 at = Flat(point);
    const float ripple = std::sin(at.x * 2.2f + at.y * 1.1f + 5 * Noise(at / 3.5f));
    const Colour sand = Shade(Mix(soil.sand, kSand, 0.25f), 0.92f + 0.04f * ripple);
    const float weed = Edge(Noise(at / 5.0f) + 0.4f * Noise(at / 1.3f) - 0.5f, 0.1f) * Edge(-point.y - 2, 1);
    return Mix(Mix(sand, Hex(0x3E9A78), 0.6f * weed), kAbyss, glm::smoothstep(1.0f, -kSeaFloor - 1, -point.y));
}

Colour LandColour(const Island& island, Vec3 point, Vec3 normal) {
    const Soil& soil = island.soil;
    const Vec2 at = Flat(point);
    const float grain = Noise(at / 0.9f);
    const float aboveBeach = point.y - soil.turfLine + 0.1f * Noise(at / 2.5f) + 0.03f * grain;
    const Colour sand =
        Shade(soil.sand, (0.88f + 0.12f * Edge(point.y - 0.24f + 0.03f * grain, 0.05f)) * (1 + 0.015f * grain));
    Colour turf = Mix(soil.turf, soil.lushTurf,
                      0.45f * Edge(Noise(at / 7.0f) + 0.25f * grain - 0.15f, 0.05f) + 0.25f * Noise(at / 19.0f));
    turf = Shade(turf, 0.9f + 0.1f * Edge(aboveBeach - 0.06f, 0.02f));
    Colour colour = Mix(sand, normal.y < 0.76f ? soil.cliff : turf, Edge(aboveBeach, 0.015f));
    for (const Trail& trail : island.trails) {
        const float within = trail.width / 2 - DistanceToLine(at, trail.line) + 0.22f * grain;
        const float pebble = Edge(Noise(at / 0.45f) - 0.6f, 0.1f);
        colour = Mix(colour, Shade(trail.colour, 0.93f + 0.07f * Edge(within - 0.4f, 0.1f) - 0.06f * pebble),
                     Edge(within, 0.1f));
    }
    return colour;
}

// Dabs foam wherever an edge of the mesh passes through the surface.
void MarkWaterline(const Mesh& mesh, Raster& foam) {
    for (const Triangle& face : mesh.triangles) {
        Outline crossings;
        for (int side = 0; side < 3; ++side) {
            const Vec3 a = face.corners[side].position, b = face.corners[(side + 1) % 3].position;
            if ((a.y < 0) != (b.y < 0)) crossings.push_back(Flat(glm::mix(a, b, a.y / (a.y - b.y))));
        }
        if (crossings.size() != 2) continue;
        for (float along = 0; along < 1; along += 0.125f)
            foam.Dab(glm::mix(crossings[0], crossings[1], along), 1.2f, 1);
    }
}

}  // namespace

Image PaintGround(const Island& island) {
    Image image(kGroundPixels, kGroundPixels, kAbyss);
    Raster heights(Vec2(0), 2 * kIslandReach, kGroundPixels, kSeaFloor);
    Random random(3);
    for (const Triangle& facet : island.terrain.Ground().triangles) {
        const Vec3 normal = facet.Normal();
        const float tone = 1 + random.Range(-1, 1) * (facet.Centre().y > island.soil.turfLine ? 0.035f : 0.015f);
        heights.EachUnder(facet, [&](Raster::Cell cell, Vec3 point) {
            heights[cell] = point.y;
            image.At(cell.x, cell.y) =
                Shade(point.y < -0.2f ? SeabedColour(island.soil, point) : LandColour(island, point, normal), tone);
        });
    }

    Raster shadow(Vec2(0), 2 * kIslandReach, kGroundPixels);
    for (const Placement& placement : island.placements) {
        CastShadow(placement.PlacedMesh(), heights, shadow);
        if (placement.position.y != 0)
            shadow.Dab(Flat(placement.position), placement.prop.radius * placement.scale * 1.1f, 1);
    }
    shadow.Blur();
    for (int y = 0; y < kGroundPixels; ++y) {
        for (int x = 0; x < kGroundPixels; ++x) {
            Colour& pixel = image.At(x, y);
            pixel = Mix(pixel, {pixel.r * 0.66f, pixel.g * 0.74f, pixel.b * 0.88f}, shadow[{x, y}]);
        }
    }
    return image;
}

Image PaintSeaChart(const std::vector<Island>& islands) {
    const Raster surface(kChartCentre, kChartSpan, kChartPixels);
    Raster depth(kChartCentre, kChartSpan, kChartPixels, -kSeaFloor), foam = surface, shadow = surface;
    for (const Island& island : islands) {
        const Mesh ground = Mesh(island.terrain.Ground()).Move(island.origin);
        for (const Triangle& facet : ground.triangles) {
            depth.EachUnder(facet, [&](Raster::Cell cell, Vec3 point) { depth[cell] = -point.y; });
        }
        for (const Placement& placement : island.placements) {
            Mesh mesh = placement.PlacedMesh().Move(island.origin);
            MarkWaterline(mesh, foam);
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
