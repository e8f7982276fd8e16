/*
 * Lays out three islands by hand. For an island, one function returns the coast and hills, and
 * others then add decks, trails and props, set the named places and strew plants and rocks. The
 * builders share nothing but the Island they are handed, and their order matters: heights come
 * from the ground or deck already there, so piers precede what stands on them, and strewing comes
 * last because it fills the room that is left. Coordinates are metres in the island's own space,
 * and its origin sets it in the world.
 */
#include "assetgen/world/Layouts.h"

#include "assetgen/world/Fittings.h"
#include "assetgen/world/Nature.h"

namespace assetgen {
namespace {

constexpr Colour kLeaves = Hex(0x45B04F);
// Measured from the island's origin, 112 m takes in all of the piers that the two islands with a
// barrier have: the farthest deck corner, Ember Isle's at (-27, -91), is about 95 m out. A longer
// pier has to stay inside this.
constexpr float kBarrierRadius = 112;

// The harbour's waterfront also places a TallPalm and a LeaningPalm by hand with the same sizes as
// here. Change both places together, or one name will stand for two shapes.
std::vector<Prop> Palms() {
    return {Palm("TallPalm", 8, 1.6f), Palm("LeaningPalm", 6.4f, 2.6f), Palm("YoungPalm", 5, 0.8f)};
}

std::vector<Prop> Rocks() {
    return {Rock("Boulder", kStone, 5), Rock("BlueBoulder", Hex(0x9DA6B4), 8)};
}

std::vector<Prop> Bushes() {
    return {Bush("Hibiscus", kLeaves, kCoral), Bush("Jasmine", Hex(0x379E55), kCream),
            Bush("Broom", Hex(0x62BE45), kSun)};
}

std::vector<Prop> Blooms() {
    return {Flowers("Daisies", kWhite), Flowers("Poppies", kCoral), Flowers("Asters", kViolet),
            Flowers("Thrift", kPink)};
}

// The order counts: the harbour strews only the first and the last of these, PinkCoral and
// RedCoral, so a kind added at either end changes what grows there.
std::vector<Prop> Corals() {
    return {BranchCoral("PinkCoral", kPink), TableCoral("OrangeCoral", Hex(0xFF8A4A)), BranchCoral("YellowCoral", kSun),
            TableCoral("VioletCoral", kViolet), BranchCoral("RedCoral", kCoral)};
}

Prop Grass() {
    return Tuft("Grass", Hex(0x58B847), 0.7f);
}

Prop Kelp() {
    return Tuft("Kelp", Hex(0x2C9560), 2.2f);
}

// Gull Harbour is a crescent round a bay. The village is at the foot of the pier, and the arm on its left climbs to
// the lighthouse; the lagoon lies behind the hill.

constexpr Vec2 kLagoonCentre{-39, -31};

// The coast and the inlet end on the point they began with, which closes each line. Several
// terraces are the ground under something placed later, such as (-22, 19) for the red cottage,
// (-13, 64) for the lighthouse and (48, -20) for the boat stall, so a building and its terrace
// have to move together.
Landform HarbourLand() {
    return {.coast = {{14, -8},  {1, -5},   {-6, 8},   {-7, 26},  {-2, 42},   {6, 56},    {5, 74},    {-11, 84},
                      {-30, 78}, {-46, 60}, {-62, 40}, {-73, 14}, {-74, -16}, {-62, -46}, {-38, -64}, {-8, -70},
                      {22, -70}, {48, -62}, {66, -42}, {69, -18}, {59, -2},   {43, -4},   {28, -8},   {14, -8}},
            .inlets = {{{-38, -17},
                        {-26, -24},
                        {-25, -39},
                        {-37, -46},
                        {-47, -48},
                        {-57, -62},
                        {-66, -54},
                        {-55, -41},
                        {-54, -25},
                        {-38, -17}}},
            .hills = {{{-42, 22}, 34, 13}, {{-24, 52}, 22, 4}, {{24, -52}, 20, 4}},
            .terraces = {{{12, -28}, 17, 1.9f},
                         {{-13, 64}, 7, 8.5f},
                         {{-22, 19}, 4, 3.6f},
                         {{-20, 36}, 4, 4.6f},
                         {{48, -20}, 7, 1.7f}}};
}

// Decks come before everything else here, since lamps, barrels and crates on the piers take their
// height from them.
void BuildHarbourWaterfront(Island& island) {
    island.AddPier({14, -16}, {14, 32}, 4);
    // The head of the pier starts where the shaft ends, at z = 32, and its width of 11 spans x
    // from 8.5 to 19.5. The two lamps at x = 9 and x = 19 therefore stand half a metre inside its
    // edges.
    island.AddPier({14, 32}, {14, 40}, 11);
    island.AddPier({48, -10}, {48, 12}, 3);
    // This deck and the next start on opposite banks and meet at (-50.5, -44.5). They lie on one
    // straight line, so together they make a bridge of about 24 m over the lagoon's channel.
    // Shard2 stands at its middle.
    island.AddPier({-59, -36}, {-50.5f, -44.5f}, 3);
    island.AddPier({-42, -53}, {-50.5f, -44.5f}, 3);
    // Whoever falls in can climb out beside every pier.
    island.AddSwimSteps({14, -16}, {14, 32}, 4, 36, 1);
    // The ends and width repeat those of the pier, and have to change with it. The distance runs
    // from the first end: 20 m from z = -16 puts these steps at z = 4, and the 36 m of the pair
    // before puts those at z = 20, between the fishing spots at 15 and 23.
    island.AddSwimSteps({14, -16}, {14, 32}, 4, 20, -1);
    island.AddSwimSteps({48, -10}, {48, 12}, 3, 8, -1);
    for (Vec2 at :
         {Vec2(16.8f, -13), Vec2(15.7f, 10), Vec2(12.3f, 21), Vec2(9, 32.6f), Vec2(19, 32.6f), Vec2(49.2f, 11)})
        island.AddLight(Lamp(), at);
    island.Place(Barrel(), {17.9f, 32.8f});
    island.Place(Crates(), {10.6f, 32.9f});
    island.Place(Dinghy("RedDinghy", kCoral), {18.2f, 5}, 8);
    island.Place(Dinghy("YellowDinghy", kSun), {9.6f, 13}, -12);
    island.Place(Dinghy("BlueDinghy", kDeep), {51.6f, 6}, 5);
    island.Place(Sailboat("RedSailboat", kCoral), {44, 26}, 115);

    island.AddStall(Trade::Boats, {50, -21}, -25);
    island.Place(Dinghy("YellowDinghy", kSun), {56, -13}, 30);
    island.Place(Crates(), {56.5f, -20}, 60);
    island.Place(NetRack(), {33, -13.5f}, 10);
    island.Place(NetRack(), {3, -12}, 25);
    island.Place(Parasol("RedParasol", kCoral), {-10.5f, 14}, 80);
    island.Place(Parasol("BlueParasol", kDeep), {-10.5f, 27}, 110);
    island.Place(Palm("LeaningPalm", 6.4f, 2.6f), {-6, -2}, 60, 1.15f);
    island.Place(Palm("TallPalm", 8, 1.6f), {-12, 20}, 90);
    island.Place(Palm("LeaningPalm", 6.4f, 2.6f), {-8, 39}, 110);
    island.Place(Palm("TallPalm", 8, 1.6f), {26, -14}, 10);
}

// Each house is made once and may be placed several times, so all the copies of a name share one
// shape and differ only in place and yaw.
void BuildHarbourVillage(Island& island) {
    const Prop red = House("RedCottage", {kCream, kCoral, kDeep});
    const Prop blue = House("BlueCottage", {kWhite, Hex(0x2B8AD0), kCoral});
    const Prop yellow = House("YellowHouse", {Hex(0xFFDB7A), Hex(0xE2593F), Hex(0x2AA8A0), 2});
    const Prop pink = House("PinkHouse", {Hex(0xFFC2B5), Hex(0x2AA8A0), kNavy, 2});
    // A trail can also serve as a square: this one is 7 m long but 19 m wide, and covers the
    // ground round the well and the Square marker.
    island.AddTrail({{10, -27}, {17, -27}}, 19);
    island.AddTrail({{14, -15}, {14, -22}}, 5);
    // The way to the lighthouse, which ends 5 m short of its centre at (-13, 65).
    island.AddTrail({{6, -22}, {-6, -14}, {-14, -2}, {-15.5f, 14}, {-14.5f, 30}, {-14, 42}, {-19, 51}, {-14, 60}}, 3);
    island.AddTrail({{20, -24}, {32, -20}, {42, -16}, {48, -13}}, 3);
    // This trail stops a metre from the Lagoon marker. The next two lead in the same way to Shard4
    // at (4, -63) and Shard1 at (-42, 22), so a marker that moves leaves its path behind.
    island.AddTrail({{6, -31}, {-6, -33}, {-20, -31}}, 3);
    island.AddTrail({{14, -34}, {10, -46}, {4, -62}}, 2.6f);
    island.AddTrail({{-13, -4}, {-26, 0}, {-38, 8}, {-42, 21}}, 2.2f);

    island.AddStall(Trade::Fish, {1, -26.5f}, 75);
    island.AddStall(Trade::Tackle, {27, -29}, -70);
    island.Place(Well(), {13.5f, -30});
    for (Vec2 at : {Vec2(9.5f, -19), Vec2(18.5f, -19), Vec2(10.5f, -37), Vec2(22.5f, -36.5f)})
        island.Place(Planter(), at);
    island.Place(Bunting(), {14, -19});
    island.Place(yellow, {4, -41}, 20);
    island.Place(pink, {19.5f, -42}, -10);
    island.Place(blue, {31, -41}, -35);
    island.Place(red, {-9, -42}, 10);
    island.Place(blue, {-13, -22}, 60);
    island.Place(red, {39, -28}, -10);
    island.Place(red, {-22.5f, 19}, 110);
    island.Place(blue, {-21, 36}, 120);
    island.Place(yellow, {-23, 6.5f}, 95);
    for (Vec2 at :
         {Vec2(6, -18.5f), Vec2(22, -20), Vec2(8, -35), Vec2(-12, 4), Vec2(-12, 33), Vec2(-12, -30), Vec2(40, -14)}) {
        island.AddLight(Lamp(), at);
    }
    island.Place(Crates(), {0.5f, -32.5f}, 80);
    island.Place(Barrel(), {3, -21.6f});
    island.Place(Barrel(), {24.6f, -33.5f});
    island.Place(Bench(), {-8.5f, 61}, 110);
    island.Place(Bench(), {19, -35}, -25);
    island.Place(Bench(), {-44.5f, 24}, 80);
    island.Place(Signpost("LagoonSign", FishPictogram(kLagoon)), {-4, -30.5f}, 180);
    island.Place(Signpost("BoatyardSign", BoatPictogram()), {28, -18.5f}, -15);
    island.AddFence({-2, -36}, {-17, -35.5f});
    island.AddFence({30, -23.5f}, {42, -20.5f});
    island.AddFence({-17.7f, 23}, {-17, 32});
    island.AddLandmark(Lighthouse(), {-13, 65}, 175);
}

// Marks on the piers, such as Spawn, Harbourmaster and BoatLaunch, need the decks to be there
// already, or they would take their height from the ground below.
void MarkHarbour(Island& island) {
    island.Mark("Spawn", {14, -3});
    island.Mark("Harbourmaster", {15.2f, 6}, -150);
    island.Mark("PierEnd", {14, 37});
    island.Mark("Square", {13.5f, -25});
    island.Mark("Lagoon", {-21, -31}, -90);
    island.Mark("Grandmother", {-21, -25}, 120);
    island.Mark("Beachgoer", {-9.5f, 18}, 90);
    island.Mark("LighthouseKeeper", {-12.5f, 60.5f}, 190);
    island.Mark("BoatLaunch", {48, 9});
    island.Mark("Shard1", {-42, 22});
    island.Mark("Shard2", {-50, -45});
    island.Mark("Shard3", {61, -10});
    island.Mark("Shard4", {4, -63});
    island.Mark("Shard5", {-15, 72});
    // There is neither deck nor beach out here, so the buoy goes through the call for places at
    // sea.
    island.MarkAtSea("Buoy", {120, 50});

    // Yaw 0 looks towards positive z and 90 towards positive x, so each angler on a pier faces
    // outwards over its nearest edge. On the shaft, whose edge is at x = 16, the spots at 15.3
    // leave 0.7 m of deck in front. A spot must also keep a clear cast, for CheckMarkers raises an
    // error if a cast may land on anything but open water.
    island.AddFishingSpot({11, 39}, 0);
    island.AddFishingSpot({18.6f, 37}, 90);
    island.AddFishingSpot({15.3f, 26}, 90);
    island.AddFishingSpot({15.3f, 23}, 90);
    island.AddFishingSpot({15.3f, 15}, 90);
    island.AddFishingSpot({47.2f, 5}, -90);
    // These points only pick a stretch of beach: the spot itself is moved to the nearest beach and
    // turned to the water. Two of them, (-24, -38) and (-36, -15), choose the shore of the lagoon.
    for (Vec2 near : {Vec2(-8, 6), Vec2(-6, 34), Vec2(36, -8), Vec2(66, -26), Vec2(30, -66), Vec2(-14, -67),
                      Vec2(-24, -38), Vec2(-36, -15), Vec2(-71, 0), Vec2(-48, 54)}) {
        island.AddShoreFishingSpot(near);
    }
    for (Vec2 at : {Vec2(10, -23), Vec2(34, -19.5f), Vec2(-15, 10), Vec2(-14, -32), Vec2(10, -46), Vec2(-15, 44)})
        island.AddAnglerStart(at);
}

// Strewing fills the room that is left, so the order sets who gets it: big rocks and what belongs
// to the lagoon go first, and the 110 tufts of grass come after the trees, bushes and flowers.
void PlantHarbour(Island& island) {
    const std::vector<Prop> trees{Tree("Oak", kLeaves), Tree("Lime", Hex(0x7CCB45)), Tree("Holly", Hex(0x2F9A58)),
                                  Tree("Cherry", Hex(0xFFA9C6))};
    island.Strew(Rocks(), {.count = 9, .inland = {-4, 3}, .scale = {1.4f, 3}, .centre = {-6, 68}, .radius = 22});
    island.Strew(Rocks(), {.count = 20, .inland = {-3, 40}, .scale = {0.6f, 1.8f}});
    // Distance from the waterline alone would also match the sea shore, so the centre and radius
    // confine these to the lagoon. The reeds straddle its edge, from 2 m out in the water to 0.8 m
    // ashore, and the lily pads float 3 to 7 m out.
    island.Strew({Reeds()}, {.count = 26, .inland = {-2, 0.8f}, .centre = kLagoonCentre, .radius = 18});
    island.Strew({LilyPads()}, {.count = 9, .inland = {-7, -3}, .centre = kLagoonCentre, .radius = 13});
    island.Strew(Rocks(),
                 {.count = 6, .inland = {-1, 3}, .scale = {0.7f, 1.7f}, .centre = kLagoonCentre, .radius = 20});
    island.Strew(Bushes(), {.count = 10, .inland = {4, 9}, .centre = kLagoonCentre, .radius = 24});
    island.Strew(Palms(), {.count = 9, .inland = {4, 10}, .centre = kLagoonCentre, .radius = 26});
    island.Strew(Palms(), {.count = 26, .inland = {5, 12}});
    // The hill's seaward side stays open, for the view over the harbour.
    island.Strew(trees, {.count = 9, .inland = {12, 30}, .centre = {-62, 12}, .radius = 24});
    island.Strew(trees, {.count = 6, .inland = {12, 100}, .centre = {-34, 52}, .radius = 16});
    island.Strew(trees, {.count = 11, .inland = {14, 100}, .centre = {14, -44}, .radius = 46});
    island.Strew(Bushes(), {.count = 14, .scale = {0.7f, 1.2f}, .centre = {8, -26}, .radius = 32});
    // With no range given, a spread keeps at least 10 m inland, off the beach. With no centre or
    // radius it reaches 100 m from the origin, which covers the whole island, as its farthest
    // coast point is about 85 m away.
    island.Strew(Bushes(), {.count = 28, .scale = {0.7f, 1.4f}});
    island.Strew(Blooms(), {.count = 22, .centre = {0, -15}, .radius = 40});
    island.Strew(Blooms(), {.count = 24});
    island.Strew({Grass()}, {.count = 110, .inland = {8, 100}});
    island.Strew({Starfish()}, {.count = 8, .inland = {1, 5}, .centre = {10, 0}, .radius = 45});
    island.Strew({Kelp()}, {.count = 30, .inland = {-26, -12}, .centre = {20, 20}, .radius = 40});
    island.Strew({Corals().front(), Corals().back()},
                 {.count = 10, .inland = {-22, -11}, .centre = {16, 16}, .radius = 26});
}

// Coral Key is a low horseshoe of white sand that opens towards Gull Harbour, with a village on stilts in its bay.

Landform CoralLand() {
    return {.coast = {{-4, 0},
                      {-10, 16},
                      {-28, 26},
                      {-42, 36},
                      {-36, 52},
                      {-10, 58},
                      {20, 54},
                      {44, 38},
                      {56, 10},
                      {52, -22},
                      {34, -46},
                      {4, -56},
                      {-26, -54},
                      {-42, -42},
                      {-32, -28},
                      {-12, -18},
                      {-4, 0}},
            .hills = {{{32, 10}, 24, 7}, {{14, -34}, 18, 3}},
            .terraces = {{{11, 0}, 12, 1.7f}},
            .shelf = 0.09f};
}

// The long pier is the village street: the three short decks start at its edge, 1.8 m from its
// middle line, and each leads to a hut.
void BuildCoralVillage(Island& island) {
    island.AddPier({4, 0}, {-54, 0}, 3.6f);
    island.AddPier({-54, 0}, {-62, 0}, 10);
    island.AddPier({-24, 1.8f}, {-24, 9}, 2.6f);
    island.AddPier({-36, -1.8f}, {-36, -9}, 2.6f);
    island.AddPier({-44, 1.8f}, {-44, 10}, 2.6f);
    island.AddPier({-33, -42}, {-60, -42}, 3.2f);
    island.AddPier({-60, -42}, {-67, -42}, 9);
    island.AddSwimSteps({4, 0}, {-54, 0}, 3.6f, 20, 1);
    island.AddSwimSteps({4, 0}, {-54, 0}, 3.6f, 14, -1);
    island.AddSwimSteps({-33, -42}, {-60, -42}, 3.2f, 8, 1);
    const Prop teal = StiltHut("TealHut", kLagoon);
    const Prop pink = StiltHut("PinkHut", kPink);
    const Prop yellow = StiltHut("YellowHut", kSun);
    // The huts over water are given the deck's height outright, as no deck lies under their
    // centres to take it from. Each centre is 3.5 m beyond the end of its own short deck, here z =
    // 12.5 against 9, and its yaw turns it back to the pier. Move a deck and its hut together.
    island.PlaceAtHeight(teal, {-24, kDeckHeight, 12.5f}, 180);
    island.PlaceAtHeight(pink, {-36, kDeckHeight, -12.5f}, 0);
    island.PlaceAtHeight(yellow, {-44, kDeckHeight, 13.5f}, 180);
    // These two huts stand ashore, 0.35 m above the ground at their centres. The vector from the
    // hut to the origin gives the yaw, so each faces the middle of the island.
    for (const auto& [hut, at] : {std::pair(pink, Vec2(-6, 38)), std::pair(teal, Vec2(-10, -38))}) {
        island.PlaceAtHeight(hut, Raised(at, island.terrain.Height(at) + 0.35f), YawOf(-at));
    }
    island.AddTrail({{6, 0}, {11, 0}}, 13);
    island.AddTrail({{8, 4}, {3, 18}, {-4, 32}}, 2.6f);
    // Ends a metre before the second pier begins at (-33, -42), and so joins it to the square.
    island.AddTrail({{8, -4}, {2, -20}, {-10, -30}, {-22, -39}, {-32, -42}}, 2.6f);
    island.AddStall(Trade::Fish, {14, 8}, -125);
    island.AddStall(Trade::Tackle, {14, -8}, -55);

    for (Vec2 at : {Vec2(-12, 1.5f), Vec2(-30, -1.5f), Vec2(-54.6f, 4.4f), Vec2(-54.6f, -4.4f), Vec2(-60.6f, -38),
                    Vec2(-60.6f, -46), Vec2(17, 0)}) {
        island.AddLight(Torch(), at);
    }
    island.Place(Crates(), {19.5f, 2}, 90);
    island.Place(Barrel(), {-62, -45.6f});
    island.Place(NetRack(), {-3, 17}, 120);
    island.Place(Parasol("RedParasol", kCoral), {-5, -15}, -60);
    island.Place(Parasol("BlueParasol", kDeep), {-24, 31}, 200);
    island.Place(Dinghy("RedDinghy", kCoral), {-19, -4}, 80);
    island.Place(Sailboat("VioletSailboat", kViolet), {-52, -47.5f}, -90);
}

void MarkCoralKey(Island& island) {
    island.Mark("Spawn", {-48, 0}, 90);
    island.Mark("Arrival", {-58, 0}, 90);
    island.Mark("Square", {9, 0}, -90);
    island.Mark("Islander", {3, 6}, -120);
    // She faces the sea, where she fishes.
    island.Mark("Rival", {-64, -39.5f}, -80);
    island.Mark("BattleSpot", {-65.5f, -43}, -90);
    island.Mark("SharkLookout", {-60.5f, 2.5f}, -70);
    island.MarkAtSea("SharkLeapStart", {-84, -4});
    island.MarkAtSea("SharkLeapEnd", {-84, 18});
    island.AddFishingSpot({-61, -2.5f}, -90);
    island.AddFishingSpot({-58, 4}, 0);
    island.AddFishingSpot({-58, -4}, 180);
    island.AddFishingSpot({-34, 1.1f}, 0);
    island.AddFishingSpot({-26, -1.1f}, 180);
    island.AddFishingSpot({-50, -41}, 0);
    for (Vec2 near :
         {Vec2(-38, 40), Vec2(-8, 56), Vec2(32, 45), Vec2(53, 4), Vec2(42, -35), Vec2(0, -54), Vec2(-20, -24)}) {
        island.AddShoreFishingSpot(near);
    }
    for (Vec2 at : {Vec2(7, 3), Vec2(1, 23), Vec2(1, -21), Vec2(-22, -39), Vec2(40, -14)}) island.AddAnglerStart(at);
}

void PlantCoralKey(Island& island) {
    island.Strew(Palms(), {.count = 38, .inland = {4, 40}, .scale = {0.9f, 1.35f}});
    island.Strew({Rock("Limestone", Hex(0xE3CDB8), 6)}, {.count = 14, .inland = {-4, 30}, .scale = {0.7f, 2.2f}});
    island.Strew(Bushes(), {.count = 24, .inland = {11, 100}});
    island.Strew(Blooms(), {.count = 16, .inland = {11, 100}});
    island.Strew({Grass()}, {.count = 50});
    island.Strew({Starfish()}, {.count = 10, .inland = {1, 7}});
    // The smaller corals go in first, close about the long pier, and the larger ones then spread
    // over a circle more than twice as wide.
    island.Strew(Corals(),
                 {.count = 26, .inland = {-26, -13}, .scale = {0.55f, 0.8f}, .centre = {-32, 0}, .radius = 18});
    island.Strew(Corals(),
                 {.count = 46, .inland = {-34, -16}, .scale = {0.8f, 1.25f}, .centre = {-42, -8}, .radius = 38});
    island.Strew(Corals(), {.count = 14, .inland = {-30, -17}});
}

// Ember Isle is one volcano on a skirt of black sand, with a camp on the side that faces Gull Harbour.

constexpr Mound kVolcano{{6, 14}, 54, 50};

Landform EmberLand() {
    return {.coast = {{-20, -62},
                      {-46, -54},
                      {-62, -28},
                      {-62, 6},
                      {-52, 42},
                      {-26, 68},
                      {10, 76},
                      {46, 62},
                      {68, 28},
                      {68, -10},
                      {48, -44},
                      {14, -60},
                      {-20, -62}},
            .terraces = {{{-22, -42}, 11, 1.9f}},
            .volcanoes = {kVolcano}};
}

// A stream from the crater, laid just above the ground.
void PourLava(Island& island, float bearing, float length) {
    // The stream is a strip of cross-sections 2 m apart, beginning 5 m from the crater's centre.
    // For a length of 38 they fall at 5, 7 and so on to 37, which makes 17 sections and 16 pieces
    // between them.
    constexpr float kStep = 2;
    // The height is looked up for each point by itself, so the strip follows the slope across its
    // width as well as along it.
    const auto onGround = [&](Vec2 at) { return Raised(at, island.terrain.Height(at) + 0.3f); };
    Outline course;
    std::array<Vec3, 3> last{};
    float out = 5;
    while (out < length) {
        // The course swings up to 9 degrees to either side of its bearing. The bearing in degrees
        // also goes into the sine as a plain phase, so streams start at different points of the
        // swing: for 200, at 5 m out, sin(201) is about -0.06 and the heading about 199.4.
        const Vec2 at = kVolcano.centre + Heading(bearing + 9 * std::sin(out / 5 + bearing)) * out;
        // Half the width, which wavers between 1.1 and 1.9 m until the second term takes over and
        // draws the stream to a narrow tip. For a length of 38, the section at 33 m is cut to 1.75
        // m and the last, at 37 m, to 0.35 m.
        const Vec2 across = Heading(bearing + 90) * std::min(1.5f + 0.4f * std::sin(out), (length - out) * 0.35f);
        // Left edge, middle and right edge. The middle is 0.15 m higher, which gives the stream a
        // ridge instead of a flat top.
        const std::array<Vec3, 3> next{onGround(at - across), onGround(at) + kUp * 0.15f, onGround(at + across)};
        // The first section has nothing to join to. Without this test a piece would stretch from
        // the zeros in `last`, at the island's origin, to the crater.
        if (!course.empty()) {
            const Colour heat = Mix(Hex(0xFFB22E), Hex(0xF2401B), out / length);
            // The two halves share the middle points, so no gap opens along the ridge, and both
            // list their corners in the same turning order, so they face the same way. The heat
            // shifts from the first colour to the second along the length.
            island.lava.AddQuad(last[0], next[0], next[1], last[1], heat)
                .AddQuad(last[1], next[1], next[2], last[2], Mix(heat, kLava, 0.6f));
        }
        course.push_back(at);
        last = next;
        out += kStep;
    }
    // Every point of the course counts as a light, as a lamp does, so UnlitShare falls along the
    // whole stream.
    island.lights.insert(island.lights.end(), course.begin(), course.end());
}

void BuildEmberCamp(Island& island) {
    const float brim = island.terrain.Height(kVolcano.centre) + 1.2f;
    // This assigns the mesh, while PourLava appends to it, so the pool has to come before the
    // streams or it would wipe them out. Its rim lies 1.2 m above the ground at the crater's
    // centre, and its middle 0.3 m higher still.
    island.lava = Lathe({{kVolcano.radius * kCraterShare * 0.85f, 0}, {0, 0.3f}}, 11, Hex(0xFFB22E))
                      .Move(Raised(kVolcano.centre, brim));
    // The camp's middle is about 66 m from the crater, and this stream's last section is 37 m out,
    // so it ends well short of the huts. Check that distance before making a stream longer.
    PourLava(island, 200, 38);
    PourLava(island, 245, 46);
    PourLava(island, 140, 48);
    PourLava(island, 20, 42);
    // Done once the pool and all four streams are in the mesh, so that they share one finish. Lava
    // added after this would lack it.
    island.lava.Mottle(0.1f, 9).Material(kGlow);

    island.AddPier({-22, -53}, {-22, -84}, 3.6f);
    island.AddPier({-22, -84}, {-22, -91}, 10);
    island.AddSwimSteps({-22, -53}, {-22, -84}, 3.6f, 10, 1);
    island.AddSwimSteps({-22, -53}, {-22, -84}, 3.6f, 16, -1);
    island.AddTrail({{-24, -45}, {-20, -45}}, 13);
    island.AddStall(Trade::Fish, {-29, -40}, 140);
    // The position is named because it is needed twice: to look up the ground, and to set the hut
    // 0.35 m above it.
    const Vec2 hut{-12, -41};
    island.PlaceAtHeight(StiltHut("RedHut", Hex(0xD9523F)), Raised(hut, island.terrain.Height(hut) + 0.35f), -130);
    for (Vec2 at : {Vec2(-25, -52), Vec2(-19, -52), Vec2(-20.5f, -70), Vec2(-26.4f, -84.6f), Vec2(-17.6f, -84.6f),
                    Vec2(-21, -37)}) {
        island.AddLight(Torch(), at);
    }
    island.Place(Crates(), {-33, -46}, 70);
    island.Place(Barrel(), {-24.5f, -36});
    island.Place(NetRack(), {-11, -53}, 170);
    island.Place(Dinghy("YellowDinghy", kSun), {-26, -73}, 175);
}

void MarkEmberIsle(Island& island) {
    island.Mark("Spawn", {-22, -78}, 10);
    island.Mark("Arrival", {-22, -87});
    island.Mark("Square", {-22, -46}, 180);
    island.Mark("Hermit", {-17, -47}, -140);
    island.Mark("Crater", kVolcano.centre);
    island.AddFishingSpot({-24.5f, -90}, 180);
    island.AddFishingSpot({-18, -88}, 90);
    island.AddFishingSpot({-26, -88}, -90);
    island.AddFishingSpot({-20.9f, -75}, 90);
    for (Vec2 near : {Vec2(-40, -55), Vec2(-58, -30), Vec2(-60, 8), Vec2(-38, 55), Vec2(12, 73), Vec2(56, 44),
                      Vec2(66, -8), Vec2(36, -50), Vec2(0, -60)}) {
        island.AddShoreFishingSpot(near);
    }
    for (Vec2 at : {Vec2(-23, -49), Vec2(-48, -28), Vec2(16, -48), Vec2(58, 14), Vec2(-30, 54)})
        island.AddAnglerStart(at);
}

void PlantEmberIsle(Island& island) {
    // Columns and rocks come first, while there is most room, and may stand up to 5 m and 3 m out
    // in the water. Trees, crystals and grass then fit in round them.
    island.Strew({BasaltColumns()}, {.count = 20, .inland = {-5, 16}, .scale = {0.8f, 1.9f}});
    island.Strew({Rock("Cinder", Hex(0x5C5163), 7), Rock("Scoria", Hex(0x84504A), 9)},
                 {.count = 40, .inland = {-3, 36}, .scale = {0.6f, 2.2f}});
    island.Strew(Palms(), {.count = 12, .inland = {5, 18}, .centre = {-22, -46}, .radius = 44});
    island.Strew({CharredTree()}, {.count = 22});
    island.Strew({EmberCrystal()}, {.count = 40, .inland = {6, 40}, .scale = {0.7f, 1.6f}});
    island.Strew({Bush("Firethorn", Hex(0xB8452F), kSun)}, {.count = 22});
    island.Strew({Tuft("DryGrass", Hex(0xD98E3A), 0.8f)}, {.count = 70, .inland = {7, 30}});
    island.Strew({Kelp()}, {.count = 20, .inland = {-28, -12}, .centre = {-22, -80}, .radius = 30});
}

}  // namespace

Island GullHarbour() {
    // The empty braces take the default soil, and the barrier radius stays 0, so this island is
    // open from the start. A prop goes to the nearest district centre: the blue cottage at (-13,
    // -22) is 25.9 m from Village, 30 m from Shore and 34 m from Lagoon, so it is drawn with
    // Village.
    Island island("GullHarbour", Vec3(0), HarbourLand(), {},
                  {{"Village", {10, -34}},
                   {"Boatyard", {50, -22}},
                   {"Shore", {-14, 8}},
                   {"Headland", {-18, 56}},
                   {"Lagoon", {-46, -30}}});
    BuildHarbourWaterfront(island);
    BuildHarbourVillage(island);
    MarkHarbour(island);
    PlantHarbour(island);
    return island;
}

Island CoralKey() {
    // Fields left out keep their defaults, so the cliffs have the same colour as the harbour's.
    // The beach reaches a little higher here, to 1.62 instead of 1.45.
    const Soil soil{.turf = Hex(0x86D455), .lushTurf = Hex(0x55BF62), .turfLine = 1.62f};
    Island island("CoralKey", {330, 0, 0}, CoralLand(), soil,
                  {{"Village", {-20, 0}}, {"North", {10, 36}}, {"South", {8, -36}}});
    island.barrierRadius = kBarrierRadius;
    BuildCoralVillage(island);
    MarkCoralKey(island);
    PlantCoralKey(island);
    return island;
}

Island EmberIsle() {
    const Soil soil{.turf = Hex(0x6B5558), .lushTurf = Hex(0x7D5A4E), .cliff = Hex(0x5A4B5A), .turfLine = 1.8f};
    Island island("EmberIsle", {170, 0, 290}, EmberLand(), soil,
                  {{"Camp", {-20, -46}}, {"East", {50, 0}}, {"North", {-20, 50}}});
    island.barrierRadius = kBarrierRadius;
    // Below the default of 2.6, so the facets grow less from afar and the volcano keeps more of
    // its shape on the horizon.
    island.farCoarseness = 1.8f;
    BuildEmberCamp(island);
    MarkEmberIsle(island);
    PlantEmberIsle(island);
    return island;
}

}  // namespace assetgen
