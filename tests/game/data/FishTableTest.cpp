/*
 * Checks the shipped fish and zone tables for what the rest of the game counts on, without
 * starting a game. Species and zones come from the factories, and their fields are gathered into
 * sets to be compared or counted. The last test goes beyond the data and puts each fish's model
 * into a scene to see it collide with nothing and move.
 */
#include <set>

#include "game/data/FactoryFish.h"
#include "game/data/FactoryMap.h"
#include "host/anim/Animator.h"
#include "host/content/Localization.h"
#include "host/content/Project.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Template.h"
#include "support/HostTest.h"

namespace Game {
namespace {

using namespace host;
using testing::Contains;
using testing::IsSupersetOf;

using Species = std::vector<std::shared_ptr<FishData>>;

// Duplicates collapse in the set. Its size is therefore the number of different values in use, and
// a set as large as the species list proves that no two species share a value.
template <class Field>
std::set<Field> ValuesOf(const Species& species, Field FishData::*field) {
    std::set<Field> values;
    for (const auto& fish : species) values.insert((*fish).*field);
    return values;
}

std::set<std::string> NamesIn(const std::string& zone) {
    return ValuesOf(Assets::Load<FishingZone>("tables/zones.yaml#" + zone)->listFishs(), &FishData::fishName);
}

using FishTableTest = HostTest;

TEST_F(FishTableTest, EverySpeciesIsNamedPicturedAndCanBeLanded) {
    const Species& all = FactoryFish::fishConfigs();
    EXPECT_GE(all.size(), 40u);
    EXPECT_EQ(ValuesOf(all, &FishData::fishName).size(), all.size());
    for (const auto& fish : all) {
        SCOPED_TRACE(fish->fishName);
        EXPECT_EQ(fish->fishName.find(' '), std::string::npos);
        // The name is part of the text key: GinsuShark needs an entry called fish_GinsuShark.
        EXPECT_TRUE(Localization::Has("fish_" + fish->fishName));
        EXPECT_TRUE(fish->sprite);
        EXPECT_LE(fish->power, 60);
        EXPECT_GT(fish->weightMin, 0);
        EXPECT_FLOAT_EQ(fish->weightMax, 2 * fish->weightMin);
    }

    // The story and the bag's weights count on a few giants.
    for (const float giant : {100, 700, 1700, 2000}) {
        EXPECT_TRUE(std::ranges::any_of(all, [giant](const auto& fish) {
            return fish->size == FishSize::Big && fish->weightMax > giant;
        })) << giant;
    }

    // Taken by its place in the table, so adding or moving a row above it makes these checks look
    // at another fish.
    const FishData& chest = *all.at(2);
    EXPECT_EQ(chest.rality, FishRarity::Common);
    EXPECT_LE(chest.power, 5);
    EXPECT_GE(chest.resilience, 100);
}

TEST_F(FishTableTest, EveryRarityAndPreferenceIsInUse) {
    const Species& all = FactoryFish::fishConfigs();
    // These are counts of different values, so a new value that comes into use, such as a
    // thirteenth bait, needs its number raised here.
    EXPECT_EQ(ValuesOf(all, &FishData::rality).size(), 7u);
    EXPECT_EQ(ValuesOf(all, &FishData::weather).size(), 5u);
    EXPECT_EQ(ValuesOf(all, &FishData::timeOfDay).size(), 3u);
    EXPECT_EQ(ValuesOf(all, &FishData::bait).size(), 12u);
}

TEST_F(FishTableTest, ARarerFishTypicallySellsForMore) {
    // The price of the lightest catch, so a lucky heavy one plays no part.
    const auto price = [](const FishData& fish) { return fish.weightMin * fish.pircePerWeight; };
    for (const auto& fish : FactoryFish::fishConfigs()) {
        for (const auto& rarer : FactoryFish::fishConfigs()) {
            // Skips equal and commoner rarities, which leaves each unequal pair to be compared
            // once. It relies on the enum running from common to rare.
            if (rarer->rality <= fish->rality) continue;
            EXPECT_GT(price(*rarer), price(*fish)) << rarer->fishName << " and " << fish->fishName;
        }
    }
}

TEST_F(FishTableTest, ZonesHoldEverySpeciesAndWhatTheStoryNeeds) {
    std::set<std::string> housed;
    const auto& zones = FactoryMap::mapConfigs();
    // The first record is left out, so each species has to live in at least one of the others.
    for (const auto& zone : std::span(zones).subspan(1)) {
        // The first ten catches are never above Rare, and the next is always an Epic.
        EXPECT_THAT(ValuesOf(zone->listFishs(), &FishData::rality),
                    IsSupersetOf({FishRarity::Common, FishRarity::Epic}))
            << zone->Area;
        // A species that lives in several zones, as GinsuShark does in Reef and OpenSea, is kept
        // once.
        housed.merge(ValuesOf(zone->listFishs(), &FishData::fishName));
    }
    // Equality works both ways: no species is without a zone, and no zone lists a fish that the
    // table lacks.
    EXPECT_EQ(housed, ValuesOf(FactoryFish::fishConfigs(), &FishData::fishName));

    EXPECT_THAT(NamesIn("Lagoon"), Contains("Flounder"));
    EXPECT_THAT(NamesIn("Reef"), Contains("GinsuShark"));
    EXPECT_THAT(NamesIn("OpenSea"), Contains("GinsuShark"));
    EXPECT_THAT(NamesIn("EmberShoals"), Contains("ObsidianMarlin"));
}

TEST_F(FishTableTest, EveryModelSwimsAndTouchesNothing) {
    for (const auto& fish : FactoryFish::fishConfigs()) {
        SCOPED_TRACE(fish->fishName);
        SceneObject& object = fish->model->Instantiate();
        EXPECT_TRUE(object.GetComponent<RigidBody>());
        EXPECT_TRUE(object.GetComponent<Collider>());
        for (const std::string& layer : Project::Get().layers) {
            // Adding a layer that a mask already holds leaves the mask as it was. A change for
            // each project layer therefore means that the fish's own layer meets none of them.
            EXPECT_NE(LayerMask::MetBy(object.GetLayer()).With(Layer::Named(layer)),
                      LayerMask::MetBy(object.GetLayer()));
        }

        Transform& body = object.GetTransform().Child(0);
        body.GetComponent<Animator>()->Play("Swim");
        const Ref<Transform> tail = body.FindDescendant("Spine4");
        RunFrames();
        // Read once Swim is under way, so that the jump from the rest pose into the clip isn't
        // taken for swimming.
        const Vec3 before = tail->Position();
        RunFrames(10);
        EXPECT_GT(glm::distance(tail->Position(), before), 1e-4f);
    }
}

}  // namespace
}  // namespace Game
