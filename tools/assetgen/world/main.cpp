/*
 * Builds three islands once and queues the jobs that turn them into pictures and models. Plan,
 * which main hands to the generator, adds one job for each island, then one each for the sea
 * chart, the props and the backdrop. The jobs share the same islands and only read them.
 */
#include <fmt/core.h>

#include <map>
#include <memory>

#include "assetgen/world/Backdrop.h"
#include "assetgen/world/Export.h"
#include "assetgen/world/Fittings.h"
#include "assetgen/world/Layouts.h"
#include "assetgen/world/Maps.h"

namespace assetgen {
namespace {

void ExportProps(const std::vector<Island>& islands, const std::filesystem::path& output) {
    std::map<std::string, const Prop*> kinds;
    for (const Island& island : islands) {
        // A prop placed many times is kept once, under its name; of two with the same name, the
        // last one met wins. The pointers reach into the islands, which must outlive the map.
        for (const Placement& placement : island.placements) kinds[placement.prop.name] = &placement.prop;
    }
    for (const auto& [name, prop] : kinds) ExportProp(*prop, output);
    ExportProp(Buoy(), output);
    ExportProp({"LighthouseLamp", LighthouseLamp()}, output);
}

// A map of the island from above with its markers, and what it costs.
void Preview(const Island& island, const std::filesystem::path& folder) {
    Mesh map = island.lava;
    for (const Placement& placement : island.placements) map.Add(placement.PlacedMesh());
    Mesh ground = island.terrain.Ground();
    // Counted before the ground, the disc and the markers join the map, so the second figure holds
    // only lava and placed props.
    fmt::print("{}: {} triangles of ground, {} of scenery\n", island.name, ground.triangles.size(),
               map.triangles.size());
    map.Add(ground.Paint(kSand)).Add(Cylinder(kIslandReach, 0.01f, 16, kLagoon));
    for (const Marker& marker : island.markers) map.Add(Cone(0.8f, 1, 4, kViolet).Move(marker.position));
    Render(map, {.width = 1280, .height = 1280, .angles = {90, 0, 0}}).Save(folder / (island.name + ".png"));
}

void Plan(Generator& generator) {
    const auto islands =
        std::make_shared<const std::vector<Island>>(std::vector{GullHarbour(), CoralKey(), EmberIsle()});
    const std::filesystem::path output = generator.output;
    const std::filesystem::path previews = generator.previews;
    for (const Island& island : *islands) {
        // The island is a reference into the shared vector, so the job also holds the shared
        // pointer, which keeps it valid after Plan returns.
        generator.AddJob([islands, &island, output, previews] {
            PaintGround(island).Save(output / fmt::format("pictures/world/{}.png", island.name));
            if (!previews.empty()) Preview(island, previews);
            ExportIsland(island, output);
            island.CheckMarkers();
        });
    }
    generator.AddJob([=] { PaintSeaChart(*islands).Save(output / "pictures/world/SeaChart.png"); });
    generator.AddJob([=] { ExportProps(*islands, output); });
    generator.AddJob([=] { WriteGlb(Backdrop(), output / "models/world/Backdrop.glb"); });
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) {
    return assetgen::Generator::Main(argc, argv, assetgen::Plan);
}
