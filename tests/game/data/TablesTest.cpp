/*
 * Holds the tables of bait, rods, boats, zones and sounds to their conventions on order, price,
 * and the text, model and picture that go with an entry. The first three tests read the factories'
 * tables as they stand, so a change of content alone can fail them. The last one writes a small
 * content file of its own and compares the bonuses of two fish whose preferences are known.
 */
#include <set>

#include "game/data/FactoryBait.h"
#include "game/data/FactoryBoat.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryMap.h"
#include "game/data/FactoryRod.h"
#include "game/data/FactorySFX.h"
#include "host/content/Localization.h"
#include "host/core/Text.h"
#include "support/HostTest.h"

using namespace Game;
using namespace host;

namespace {

using TablesTest = HostTest;

TEST_F(TablesTest, BaitStandsAtItsOwnValueAndTheTutorialsIsTheCheapest) {
    const auto& table = FactoryBait::baitConfigs();
    ASSERT_EQ(table.size(), size_t(Bait::FishHead) + 1);
    int paidByAds = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const BaitData& bait = *table[i];
        SCOPED_TRACE(bait.Name());
        // A row's position is its enum value, so a bait put in the middle without a matching enum
        // entry fails here for the rows after it.
        EXPECT_EQ(bait.bait, Bait(i));
        EXPECT_TRUE(bait.icon);
        EXPECT_TRUE(Localization::Has(fmt::format("bait_{}", EnumName(bait.bait))));
        const bool costsAnAd = bait.price >= 1 && bait.price <= 4;
        paidByAds += costsAnAd;
        // Rows 0 and 1 are exempt, since row 1 is the yardstick. If it cost 10, a later bait at 3
        // would pass as one paid by ads, and one at 8 would fail.
        EXPECT_TRUE(i <= 1 || costsAnAd || bait.price > table[1]->price);
    }
    EXPECT_EQ(paidByAds, 2);
    EXPECT_GT(table[1]->price, 4);
}

TEST_F(TablesTest, EveryRodHasItsModelAndTermAndACostThatFitsItsForm) {
    const auto& rods = FactoryRod::fishingRodConfig();
    ASSERT_EQ(rods.size(), 10u);
    EXPECT_EQ(rods.at(0)->obtainedForm, RodObtainedForm::Base);
    const auto countOf = [&rods](RodObtainedForm form) {
        return std::ranges::count(rods, form, [](const auto& rod) { return rod->obtainedForm; });
    };
    EXPECT_EQ(countOf(RodObtainedForm::Reward), 2);
    EXPECT_GE(countOf(RodObtainedForm::Shop), 2);
    EXPECT_GE(countOf(RodObtainedForm::Mission), 1);
    std::set<std::string> models;
    for (const auto& rod : rods) {
        const std::string key = Without(rod->rodName, ' ');
        SCOPED_TRACE(key);
        EXPECT_TRUE(models.insert(key).second) << "shares its model";
        EXPECT_TRUE(Assets::Exists("models/rods/" + key + ".glb"));
        EXPECT_TRUE(Localization::Has("rod_" + key));
        EXPECT_TRUE(rod->sprite && rod->map && rod->castSfx);
        // Comparing two truths checks both directions. Together these two lines leave a rod that
        // is neither Shop nor Reward no cost above 0.
        EXPECT_EQ(rod->obtainedForm == RodObtainedForm::Shop, rod->cost >= 10);
        EXPECT_EQ(rod->obtainedForm == RodObtainedForm::Reward, rod->cost >= 1 && rod->cost <= 9);
    }
}

TEST_F(TablesTest, BoatsZonesAndSoundsKeepTheirConventions) {
    const auto& boats = FactoryBoat::boatConfigs();
    EXPECT_EQ(boats.size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(boats, {}, &BoatData::boatPrice));
    for (const auto& boat : boats) EXPECT_EQ(FactoryBoat::GetBoatDataByID(boat->Name()), boat);
    EXPECT_FALSE(FactoryBoat::GetBoatDataByID("rowboat"));

    EXPECT_EQ(FactoryMap::mapConfigs().at(0)->Area, "All");
    for (const auto& zone : FactoryMap::mapConfigs())
        EXPECT_TRUE(Localization::Has("zone_" + Without(zone->Area, ' '))) << zone->Area;

    EXPECT_GE(FactorySFX::bgms().size(), 7u);
    for (const auto& track : FactorySFX::bgms()) EXPECT_EQ(track->type(), Kivro::AudioType::Music);
    EXPECT_EQ(FactorySFX::catchSfxByRank().size(), 4u);
    // Going through the serialized form lets the loop name the key of an empty sound without a
    // list of sounds here.
    const Value sounds = ToValue(*FactorySFX::instance());
    for (const Value& sound : sounds.Entries()) EXPECT_FALSE(sound.IsNull()) << sound.Key();
}

TEST_F(TablesTest, FishBiteMoreInTheConditionsThatTheyFavour) {
    WriteContent("pond.yaml",
                 "{Eel: {weather: Rain, timeOfDay: Night, bait: Worm}, Carp: {}, Pond: {listFishs: ['#Eel']}}");
    const auto eel = Assets::Load<FishData>("pond.yaml#Eel");
    const auto carp = Assets::Load<FishData>("pond.yaml#Carp");
    const auto pond = Assets::Load<FishingZone>("pond.yaml#Pond");
    BaitData worm;
    worm.bait = Bait::Worm;
    const auto bonuses = [&](const FishData& fish) {
        return std::array{fish.GetWeatherModifier(Weather::Rain), fish.GetTimeModifier(FishTime::Night),
                          fish.GetLocationModifier(*pond), worm.GetPreferenceBonus(fish),
                          BaitData().GetPreferenceBonus(fish)};
    };
    // In order: rain, night, a pond that lists the eel, its favourite bait, and a
    // default-constructed bait. The carp states no preference and is not listed, so it gets 1
    // throughout.
    EXPECT_THAT(bonuses(*eel), testing::ElementsAre(1.1f, 1.5f, 1.5f, 2, 1.2f));
    EXPECT_THAT(bonuses(*carp), testing::Each(1));
}

}  // namespace
