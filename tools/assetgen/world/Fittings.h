#pragma once

#include "assetgen/world/Prop.h"

// The small things that people leave about a harbour.
namespace assetgen {

// What a sign shows: flat, about a metre across, and facing +z.
Mesh FishPictogram(Colour colour);
Mesh HookPictogram();
Mesh BoatPictogram();

Prop Signpost(std::string name, const Mesh& pictogram);
Prop Lamp();
Prop Torch();
Prop Fence();  // kFenceLength long, along x.
Prop Crates();
Prop Barrel();
Prop NetRack();
Prop Bench();
Prop Parasol(std::string name, Colour stripes);
Prop Bunting();  // Spans 12 m along x.
Prop Well();
Prop Planter();
Prop Dinghy(std::string name, Colour paint);
Prop Sailboat(std::string name, Colour paint);
Prop Buoy();
Prop BarrierFloat();
// A flight that climbs along +z from the water to a deck this high, where it ends; a swimmer leaps onto its foot.
Prop SwimSteps(float deckHeight);

inline constexpr float kFenceLength = 3;

}  // namespace assetgen
