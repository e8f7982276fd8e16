#include "assetgen/world/Export.h"

#include <fmt/core.h>

#include <map>

#include "assetgen/kit/Yaml.h"
#include "assetgen/world/Fittings.h"

namespace assetgen {
namespace {

constexpr char kSeabedDistrict[] = "Seabed";
// Stand-ins appear a little before their district goes, so that there is never a gap.
constexpr float kDistrictReach = 135;
constexpr float kStandInsFrom = 115;
constexpr float kSeabedReach = 45;

std::string Yaml(Vec3 vector) {
    return fmt::format("[{:.2f}, {:.2f}, {:.2f}]", vector.x, vector.y, vector.z);
}

// Returns bare fields without braces, so that callers can add a scale or a component to the same
// YAML map.
std::string Pose(Vec3 position, float yaw) {
    return fmt::format("position: {}, rotation: [0, {:.1f}, 0]", Yaml(position), yaw);
}

// A box of a prop's template.
std::string Collider(std::string_view object, const Solid& solid) {
    // The doubled braces are fmt's way of writing a single one. `object` is pasted in as it is, so
    // it may hold several fields, as the fender's name and layer do.
    return fmt::format("  - {{{}, position: {}, rotation: {}, components: {{BoxCollider: {{size: {}}}}}}}\n", object,
                       Yaml(solid.centre), Yaml({solid.pitch, 0, 0}), Yaml(solid.size));
}

std::string Instance(const Placement& placement) {
    return fmt::format("{{template: templates/world/props/{}.yaml, {}, scale: {:.2f}}}", placement.prop.name,
                       Pose(placement.position, placement.yaw), placement.scale);
}

// Anything placed more than 1 below the sea's surface belongs to the seabed. The rest goes to the
// nearest district, measured from the middle of the placed mesh rather than its origin. The island
// needs at least one district, as the minimum of an empty range is undefined.
std::string DistrictOf(const Island& island, const Placement& placement) {
    if (placement.position.y < -1) return kSeabedDistrict;
    const Vec2 middle = Flat(placement.PlacedMesh().Measure().Centre());
    return std::ranges::min(island.districts, {},
                            [&](const District& district) { return glm::distance(district.centre, middle); })
        .name;
}

bool IsDry(const Triangle& facet) {
    return std::ranges::all_of(facet.corners, [](const Vertex& corner) { return corner.position.y > 0; });
}

// Not the opposite of IsDry: a facet that straddles the shore is neither dry nor sunk, so the far
// land keeps it and its coast has no bites taken out.
bool IsSunk(const Triangle& facet) {
    return std::ranges::all_of(facet.corners, [](const Vertex& corner) { return corner.position.y < 0.01f; });
}

// Floats on a rope, and a wall from the sea floor to well above a leap.
void AddBarrier(float radius, Model& model) {
    // Floats, rope and wall share this count, so that they are divided alike. At a radius of 100
    // the floats are about 13 apart.
    constexpr int kFloats = 48;
    Mesh floats;
    for (Vec2 at : Ellipse(Vec2(radius), kFloats)) floats.Add(BarrierFloat().mesh.Move(Raised(at, 0)));
    floats.Add(Lathe({{radius, 0.3f}, {radius, 0.45f}}, kFloats, kSun).Material(kFoliage));
    model.AddMesh("BarrierFloats", floats);
    model.AddMesh("BarrierWall", Lathe({{radius, kSeaFloor - 2}, {radius, 20}}, kFloats, kWhite));
}

// A facet's colour is that of whatever grows on it.
Mesh Overgrown(Mesh facets, const Soil& soil) {
    constexpr Colour kWeed = Hex(0x6FB98A);
    facets.PaintFaces([&](const Triangle& facet) {
        if (facet.Centre().y < 0) return kWeed;
        const Colour turf = Mix(soil.turf, soil.lushTurf, 0.4f + 0.6f * Noise(Flat(facet.Centre()) / 17.0f));
        // The share of cliff is 0 where the normal's y is 0.76, a slope of about 41 degrees, and
        // reaches 1 near 0.69, about 46 degrees. Level ground gives -3.36, so this leans on how
        // Mix treats a share below 0.
        return Mix(turf, soil.cliff, (0.76f - facet.Normal().y) * 14);
    });
    return facets.Mottle(0.035f, 3);
}

// Land and Shallows split the facets of Whole between them, so each facet is drawn by one of the
// two while the collider uses the undivided mesh. GroundYaml asks for these meshes by name.
Model GroundModel(const Island& island) {
    const Mesh ground = Overgrown(island.terrain.Ground(), island.soil);
    Model model;
    model.AddMesh("Whole", ground);
    model.AddMesh("Land", Mesh(ground).RemoveIf(std::not_fn(IsDry)));
    model.AddMesh("Shallows", Mesh(ground).RemoveIf(IsDry));
    // The coarse facets are painted afresh, by their own slopes. They lie 0.2 lower so that the
    // detailed land covers them between 135 and 150, where both are drawn.
    model.AddMesh(
        "FarLand",
        Overgrown(island.terrain.Facets(island.farCoarseness), island.soil).RemoveIf(IsSunk).Move({0, -0.2f, 0}));
    if (!island.lava.triangles.empty()) model.AddMesh("Lava", island.lava);
    if (island.barrierRadius > 0) AddBarrier(island.barrierRadius, model);
    return model;
}

std::string GroundYaml(const Island& island) {
    return fmt::format(R"(  - name: Ground
    components:
      MeshRenderer: {{mesh: "{0}#Land", material: {1}, drawDistance: 150}}
      MeshCollider: {{mesh: "{0}#Whole"}}
  - name: Shallows
    layer: Seabed
    components:
      MeshRenderer: {{mesh: "{0}#Shallows", material: {1}, drawDistance: 115}}
  - name: FarGround
    components:
      MeshRenderer: {{mesh: "{0}#FarLand", material: {1}, hideWithin: 135}}
)",
                       fmt::format("models/world/{}.glb", island.name),
                       fmt::format("materials/world/ground{}.yaml", island.name));
}

std::string SceneryYaml(const Island& island, const std::filesystem::path& output) {
    std::map<std::string, std::vector<const Placement*>> districts;
    std::string yaml;
    for (const Placement& placement : island.placements) {
        if (placement.isLandmark || placement.prop.hideNear > 0) {
            yaml += fmt::format("  - {}\n", Instance(placement));
        } else {
            districts[DistrictOf(island, placement)].push_back(&placement);
        }
    }

    Model standIns;
    std::string hidden;
    yaml += "  - name: Districts\n    children:\n";
    for (const auto& [name, placements] : districts) {
        const bool isSeabed = name == kSeabedDistrict;
        yaml += fmt::format("      - name: {}\n        template: templates/world/{}District.yaml\n", name,
                            isSeabed ? "Seabed" : "");
        yaml += fmt::format("        components: {{MeshRenderer: {{drawDistance: {}}}}}\n        children:\n",
                            isSeabed ? kSeabedReach : kDistrictReach);
        Mesh far;
        for (const Placement* placement : placements) {
            yaml += fmt::format("          - {}\n", Instance(*placement));
            far.Add(Mesh(placement->prop.standIn).Apply(placement->Matrix()));
        }
        if (far.triangles.empty()) continue;
        standIns.AddMesh(name, far);
        hidden += fmt::format("      {}: {{components: {{MeshRenderer: {{hideWithin: {}}}}}}}\n", name, kStandInsFrom);
    }
    const std::string standInPath = fmt::format("models/world/{}StandIns.glb", island.name);
    WriteGlb(standIns, output / standInPath);
    return yaml + fmt::format("  - name: StandIns\n    template: {}\n    overrides:\n{}", standInPath, hidden);
}

// Fishing spots and angler starts become waypoints with a flag; other markers are gathered under a
// node named after their group. The spawn path expects a marker called Spawn in the group Markers,
// which Island::Mark fills.
std::string MarkersYaml(const Island& island) {
    std::map<std::string, std::string> groups;
    std::string waypoints;
    for (const Marker& marker : island.markers) {
        const std::string place = fmt::format("name: {}, {}", marker.name, Pose(marker.position, marker.yaw));
        if (marker.group == kFishingSpots || marker.group == kAnglerStarts) {
            waypoints += fmt::format("      - {{{}, components: {{AIWaypoint: {{{}: true}}}}}}\n", place,
                                     marker.group == kFishingSpots ? "isFishingPos" : "isStartPos");
        } else {
            groups[marker.group] += fmt::format("      - {{{}}}\n", place);
        }
    }
    std::string yaml;
    for (const auto& [name, lines] : groups) yaml += fmt::format("  - name: {}\n    children:\n{}", name, lines);
    return yaml +
           "  - name: Waypoints\n    components: {WaypointMap: {playerSpawnPos: ../Markers/Spawn}}\n    children:\n" +
           waypoints;
}

}  // namespace

void ExportProp(const Prop& prop, const std::filesystem::path& output) {
    const std::string model = fmt::format("models/world/props/{}.glb", prop.name);
    WriteGlb(Model("Model", prop.mesh), output / model);
    const bool hasColliders = !prop.solids.empty() || !prop.fenders.empty();
    std::string yaml = fmt::format("name: {}\ntemplate: {}\n", prop.name, model);
    // SceneryYaml keeps such props out of the districts, so they carry their own draw distance. A
    // lamp with hideNear 4 is drawn from 4 to 135.
    if (prop.hideNear > 0) {
        yaml +=
            fmt::format("overrides:\n  Model: {{components: {{MeshRenderer: {{hideWithin: {}, drawDistance: {}}}}}}}\n",
                        prop.hideNear, kDistrictReach);
    }
    // The key is written only if an entry follows, since a bare one would be null in YAML and not
    // a list.
    if (hasColliders) yaml += "children:\n";
    for (const Solid& solid : prop.solids) yaml += Collider("name: Solid", solid);
    for (const Solid& fender : prop.fenders) yaml += Collider("name: Fender, layer: Fender", fender);
    WriteYaml(yaml, output / fmt::format("templates/world/props/{}.yaml", prop.name));
}

void ExportIsland(const Island& island, const std::filesystem::path& output) {
    WriteGlb(GroundModel(island), output / fmt::format("models/world/{}.glb", island.name));
    WriteYaml(fmt::format("name: {}\nposition: {}\nchildren:\n{}{}{}", island.name, Yaml(island.origin),
                          GroundYaml(island), SceneryYaml(island, output), MarkersYaml(island)),
              output / fmt::format("templates/world/layouts/{}.yaml", island.name));
}

}  // namespace assetgen
