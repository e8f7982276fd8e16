/*
 * Renders the angler from several angles into sheets of small pictures, one sheet for the resting
 * outfits and one for each performance. PlanContactSheets only queues jobs; the drawing happens
 * when the generator runs them, so each job captures its own copies of the model and the
 * performance. Where a body clip uses a rod, the rod's own clip is posed at the same time and
 * merged into the mesh.
 */
#include "assetgen/characters/ContactSheets.h"

#include <map>

#include "assetgen/characters/Performances.h"
#include "assetgen/kit/Render.h"
#include "assetgen/rods/Rod.h"

namespace assetgen {
namespace {

constexpr int kFrames = 10;

Image OutfitSheet(const Model& angler) {
    const Pose pose = angler.FindClip("Idle").At(0);
    std::vector<Image> pictures;
    for (Vec3 angles : {Vec3(4, -165, 0), Vec3(14, 125, 0), Vec3(20, -25, 0)}) {
        for (int node = 0; node < std::ssize(angler.Nodes()); ++node) {
            if (!angler.Nodes()[node].isSkinned) continue;
            pictures.push_back(Render(angler.PosedMesh(node, pose), {250, 420, angles, 0, 2.15f, kUp}));
        }
    }
    // Pictures are gathered angle by angle, so a third of them makes a row: three rows, with one
    // column for each skinned node.
    return ContactSheet(pictures, pictures.size() / 3, Hex(0xBFE6F5));
}

// The rod as it is bent while the body plays a clip.
Mesh RodDuring(const std::string& clip, float time) {
    static const Rod rod(RodDesigns()[2]);
    // Clips not listed here, such as RodRun, show the rod in its own Idle.
    static const std::map<std::string, std::string> rodClips{{"Cast", "CastRod"},   {"Wait", "IdleFishing"},
                                                             {"Strain", "Nudge"},   {"StrainAlt", "Nudge"},
                                                             {"Cheer", "ReelHook"}, {"Slump", "Pull"}};
    return rod.model.Flatten(rod.model.FindClip(rodClips.contains(clip) ? rodClips.at(clip) : "Idle").At(time));
}

Image ClipSheet(const Model& angler, const Performance& performance) {
    const bool hasRod = performance.stanceAt(0).rod.has_value();
    const float span = hasRod ? 3.2f : 2.4f;
    std::vector<Image> pictures;
    for (Vec3 angles : {Vec3(3, -90, 0), Vec3(10, 155, 0)}) {
        for (int frame = 0; frame < kFrames; ++frame) {
            // Stops a tenth short of the end, so a looping clip does not show its first pose
            // twice: 3 seconds give 0, 0.3 and so on up to 2.7.
            const float time = performance.seconds * frame / kFrames;
            const Pose pose = angler.FindClip(performance.name).At(time);
            Mesh mesh = angler.PosedMesh(angler.FindNode("Skin0"), pose);
            if (hasRod)
                mesh.Add(RodDuring(performance.name, time).Apply(angler.Placement(angler.FindNode("RodSocket"), pose)));
            pictures.push_back(Render(mesh, {200, 240, angles, 0, span, {0, span * 0.45f, hasRod ? 0.4f : 0}}));
        }
    }
    return ContactSheet(pictures, kFrames, Hex(0xBFE6F5));
}

}  // namespace

void PlanContactSheets(Generator& generator, const Model& angler) {
    const std::filesystem::path folder = generator.previews;
    generator.AddJob([=] { OutfitSheet(angler).Save(folder / "Outfits.png"); });
    for (const Performance& performance : Performances()) {
        generator.AddJob(
            [=] { ClipSheet(angler, performance).Save(folder / (performance.name + std::string(".png"))); });
    }
}

}  // namespace assetgen
