// Writes every species' model, picture and template.

#include <fmt/core.h>

#include "assetgen/fish/Creature.h"
#include "assetgen/kit/Kit.h"
#include "assetgen/kit/Yaml.h"

int main(int argc, char** argv) {
    using namespace assetgen;
    return Generator::Main(argc, argv, [](Generator& generator) {
        for (const Look& look : Looks()) {
            // The job runs after this loop has ended, so it copies the output path but only refers
            // to the look: the array behind Looks() must live until the jobs are done. Species run
            // side by side, so their names must differ.
            generator.AddJob([&look, output = generator.output] {
                const Creature creature(look);
                WriteGlb(creature.Rigged(), output / fmt::format("models/fish/{}.glb", look.name));
                creature.Picture().Save(output / fmt::format("pictures/fish/{}.png", look.name));
                WriteYaml(creature.TemplateYaml(), output / fmt::format("templates/fish/{}.yaml", look.name));
            });
        }
    });
}
