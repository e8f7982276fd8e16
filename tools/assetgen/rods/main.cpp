// Writes every rod's model and its picture for the shop.

#include "assetgen/kit/Generator.h"
#include "assetgen/kit/Glb.h"
#include "assetgen/rods/Rod.h"

// Queues one job per rod design, which writes a model and a picture, both named after the design,
// so two designs of one name would overwrite each other's files.
int main(int argc, char** argv) {
    using namespace assetgen;
    return Generator::Main(argc, argv, [](Generator& generator) {
        for (const RodDesign& design : RodDesigns()) {
            // Holds the design by reference, so the designs must outlive the jobs.
            generator.AddJob([&design, output = generator.output] {
                const std::string name = design.name;
                WriteGlb(Rod(design).model, output / "models/rods" / (name + ".glb"));
                Rod::Picture(design).Save(output / "pictures/rods" / (name + ".png"));
            });
        }
    });
}
