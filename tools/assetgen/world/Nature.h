#pragma once

#include "assetgen/world/Prop.h"

// What grows and lies about on the islands and under the sea.
namespace assetgen {

Prop Palm(std::string name, float height, float lean);
Prop Tree(std::string name, Colour leaves);
Prop CharredTree();
Prop Bush(std::string name, Colour leaves, Colour blossom);
Prop Flowers(std::string name, Colour petals);
Prop Tuft(std::string name, Colour blades, float height);
Prop Rock(std::string name, Colour colour, std::uint32_t seed);
Prop BasaltColumns();
Prop EmberCrystal();
Prop Starfish();
Prop Reeds();
Prop LilyPads();
Prop BranchCoral(std::string name, Colour colour);
Prop TableCoral(std::string name, Colour colour);

}  // namespace assetgen
