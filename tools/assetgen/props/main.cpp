// Writes the boats and the small things of the game, with the pictures that screens show of them.

#include "assetgen/kit/Kit.h"
#include "assetgen/props/Boats.h"
#include "assetgen/props/Things.h"

namespace assetgen {
namespace {

constexpr Shot kBoatShot{.angles = {20, -122, 0}, .outline = 4, .fill = 0.2f};
constexpr Shot kThingShot{.angles = {14, -158, 0}, .outline = 5, .fill = 0.2f};
// Not fitted, so that the chest keeps its place and size when one picture replaces the other.
constexpr Shot kChestShot{.width = 512,
                          .height = 512,
                          .angles = {20, -155, 0},
                          .outline = 7,
                          .span = 1.9f,
                          .centre = {0, 0.66f, -0.08f},
                          .fill = 0.2f};

// The name may hold a folder: "boats/Sloop" gives models/boats/Sloop.glb and
// pictures/boats/Sloop.png. The job copies the name, builder, shot and output path, so it does not
// depend on this call's arguments still being alive.
void AddPictured(Generator& generator, const std::string& name, Model (*build)(), Shot shot) {
    generator.AddJob([=, output = generator.output] {
        const Model model = build();
        WriteGlb(model, output / "models" / (name + ".glb"));
        Render(model.Flatten(), shot).Save(output / "pictures" / (name + ".png"));
    });
}

// The treasure screen flips through these as its chest opens.
constexpr int kChestOpeningPictures = 8;

void WriteChest(const std::filesystem::path& output) {
    const Model chest = Chest();
    WriteGlb(chest, output / "models/chest.glb");
    // Without a pose the model is flattened at rest, which is the closed chest.
    Render(chest.Flatten(), kChestShot).Save(output / "pictures/chestClosed.png");
    // Refers into the chest, so the chest must outlive it.
    const Clip& open = chest.FindClip("Open");
    Render(chest.Flatten(open.frames.back()), kChestShot).Save(output / "pictures/chestOpen.png");
    for (int i = 0; i < kChestOpeningPictures; ++i) {
        // Dividing by one less than the count puts the first picture at 0 and the last at the
        // clip's very end. With 0.8 s and eight pictures, number 3 is at 0.34 s.
        const float time = open.seconds * static_cast<float>(i) / (kChestOpeningPictures - 1);
        Render(chest.Flatten(open.At(time)), kChestShot)
            .Save(output / ("pictures/chest/Open" + std::to_string(i) + ".png"));
    }
}

void Plan(Generator& generator) {
    AddPictured(generator, "boats/Rowboat", Rowboat, kBoatShot);
    AddPictured(generator, "boats/Sloop", Sloop, kBoatShot);
    AddPictured(generator, "boats/Trawler", Trawler, kBoatShot);
    AddPictured(generator, "boats/Speedboat", Speedboat, kBoatShot);
    AddPictured(generator, "suitcase", Suitcase, kThingShot);
    AddPictured(generator, "lensShard", LensShard, kThingShot);
    // The ring gets a model but no picture, so it does not go through AddPictured.
    generator.AddJob([output = generator.output] { WriteGlb(ReachRing(), output / "models/reachRing.glb"); });
    // One job makes these in turn, and the chest's pictures share a single build of the model.
    generator.AddJob([output = generator.output] {
        WriteChest(output);
        WriteGlb(Bobber(), output / "models/bobber.glb");
        WriteGlb(FishShadow(), output / "models/fishShadow.glb");
    });
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) {
    return assetgen::Generator::Main(argc, argv, assetgen::Plan);
}
