// Writes the angler: one skeleton with every outfit and every clip.

#include <fmt/core.h>

#include "assetgen/characters/ContactSheets.h"
#include "assetgen/characters/Outfits.h"
#include "assetgen/characters/Performances.h"
#include "assetgen/kit/Glb.h"

namespace assetgen {
namespace {

void AddPerformance(Model& model, const Rig& rig, const Performance& performance) {
    const float framesPerSecond = performance.seconds < 1.5f ? 60 : 30;  // The short clips are the fast ones.
    const auto animate = [&](float time, Pose& pose) {
        // Clip time runs in seconds but a stance is asked for by phase: 0.5 s into a 2 s clip is
        // phase 0.25.
        rig.Strike(performance.stanceAt(time / performance.seconds), pose);
    };
    try {
        model.AddClip(performance.name, performance.seconds, animate, framesPerSecond);
    } catch (const std::logic_error& error) {
        // The rig throws when a hand cannot get to the crank but does not know which clip it is
        // posing, so the name is added here.
        throw std::logic_error(fmt::format("clip {}: {}", performance.name, error.what()));
    }
}

Model Angler() {
    Model model;
    const Rig rig(model);
    int number = 0;
    // The rig has put its bones into the model by now, and the outfits are built from it. Skins
    // are numbered from Skin0 in the order they come.
    for (const Mesh& outfit : Outfits(rig)) model.AddSkinnedMesh(fmt::format("Skin{}", number++), outfit);
    model.AddNode("SmallFish", {kSmallFish});
    model.AddNode("BigFish", {kBigFish});
    for (const Performance& performance : Performances()) AddPerformance(model, rig, performance);
    return model;
}

void PlanCharacters(Generator& generator) {
    const Model angler = Angler();
    WriteGlb(angler, generator.output / "models/angler.glb");
    if (!generator.previews.empty()) PlanContactSheets(generator, angler);
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) {
    return assetgen::Generator::Main(argc, argv, assetgen::PlanCharacters);
}
