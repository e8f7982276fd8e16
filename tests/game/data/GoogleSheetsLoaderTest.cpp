/*
 * Feeds CSV text to the sheet loader, through a loopback server or straight into its parsers, and
 * checks what reaches the small tables that GameDataTest writes. Requests finish some time after
 * LoadAll returns, so the network tests wait for log lines before they read a table. The remaining
 * tests cover single cells and the splitting of a row, where a regular expression serves as the
 * reference.
 */
#include "game/data/GoogleSheetsLoader.h"

#include <random>
#include <regex>

#include "game/data/DataPlayer.h"
#include "game/data/GameDataTest.h"
#include "game/fishing/Fish.h"
#include "host/content/Config.h"
#include "host/net/Http.h"
#include "support/LoopbackServer.h"

using namespace Game;
using namespace host;

namespace {

class GoogleSheetsLoaderTest : public GameDataTest {
protected:
    // The fields are pasted as YAML into the component, which lets a test give the loader an
    // address of its own. The calls only start the three requests.
    void LoadAll(const std::string& fields = "") {
        const auto loader = Spawn("{name: Sheets, components: {GoogleSheetsLoader: {" + fields + "}}}")
                                .GetComponent<GoogleSheetsLoader>();
        loader->LoadFishData();
        loader->LoadBaitData();
        loader->LoadRodData();
    }
};

TEST_F(GoogleSheetsLoaderTest, MergesEachSheetFromTheAddressInTheSettings) {
    const LoopbackServer server([](const std::string& target) -> LoopbackServer::Reply {
        const std::string sheet = "/book/gviz/tq?tqx=out:csv&sheet=";
        if (target == sheet + "Fish") {
            // The first line is dropped as a header and the row of two cells is skipped. "Sea
            // Bass" updates the existing SeaBass, and Kraken is added, which makes two fish.
            return {
                "a,b,c,d,e,f,g,h,i,j\n"
                R"("Sea Bass","rare","RAIN","Night","Truffle worm","12","70","1,5","3","1.200")"
                "\r\n"
                "short,row\nKraken,6,All,dusk,Squid,1,2,3,4,5\n"};
        }
        if (target == sheet + "Bait") return {"\nInsect,1,2,3,\"45,9\",\ninsect,9,0,0,0,\nWorm,4,0,0,3e9,"};
        // Ghost has no rod in the table and isn't added, so the count stays at three.
        return {"\n\"Fine Cane\",3,1,2,\"0,25\",4,5\nGift Rod,10,0,0,0,0,0\nOld Twig,0,7,0,0,0,0\nGhost,1,1,1,1,1,1"};
    });
    WriteContent("custom.yaml", "googleSheetURL: " + server.Url() + "/book");
    Config::LayOver(*Assets::Locate("custom.yaml"));
    LoadAll();
    // One such line is logged for each sheet. The wait is in real time because the server answers
    // outside the simulated clock.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return CountLogged(LogLevel::Info, "Updated") == 3; }));

    const auto& fish = FactoryFish::fishConfigs();
    ASSERT_EQ(fish.size(), 2u);
    EXPECT_EQ(std::tuple(fish[0]->rality, fish[0]->weather, fish[0]->timeOfDay, fish[0]->bait),
              std::tuple(FishRarity::Rare, Weather::Rain, FishTime::Night, Bait::TruffleWorm));
    // The comma is the decimal sign and the dot groups thousands: "1,5" reads as 1.5 and "1.200"
    // as 1200.
    EXPECT_EQ(std::tuple(fish[0]->power, fish[0]->resilience, fish[0]->weightMin, fish[0]->weightMax,
                         fish[0]->pircePerWeight),
              std::tuple(12, 70, 1.5, 3, 1200));
    // The sheet has no columns for these, so an import must leave the values of the content table
    // alone.
    EXPECT_TRUE(fish[0]->sprite && fish[0]->size == FishSize::Big);
    // The rarity was given as the number 6, and the unknown time "dusk" falls back to Day.
    EXPECT_EQ(std::tuple(fish[1]->fishName, fish[1]->rality, fish[1]->timeOfDay),
              std::tuple("Kraken", FishRarity::Exotic, FishTime::Day));
    EXPECT_TRUE(ToValue(*fish[1]).At("model").IsNull());
    // Landed, it is a fish without a body, and no less a catch.
    const Fish& kraken = Fish::Create(fish[1], {});
    EXPECT_EQ(kraken.record.fishName, "Kraken");
    RunFrames(2);

    // The price of "45,9" loses its fraction and becomes 45.
    EXPECT_EQ(std::tuple(Insect().luck, Insect().resilience, Insect().lureSpeed, Insect().price),
              std::tuple(1, 2, 3, 45));
    // The lower-case "insect" doesn't match Insect in this sheet. Its row lands on the first
    // record, and Insect keeps its luck of 1.
    EXPECT_EQ(FactoryBait::baitConfigs()[0]->luck, 9);
    EXPECT_EQ(FactoryBait::baitConfigs().at(2)->price, 0);
    EXPECT_EQ(CountLogged(LogLevel::Error, "Cannot convert '3e9'"), 1);

    EXPECT_EQ(FactoryRod::fishingRodConfig().size(), 3u);
    EXPECT_EQ(std::tuple(Cane().lure, Cane().luck, Cane().control, Cane().resilience, Cane().maxWeightHolding),
              std::tuple(1, 2, 0.25, 4, 5));
    // The first column decides the form: 3 makes the shop rod a reward that owes three ads, while
    // 10 makes the reward rod one for the shop.
    EXPECT_EQ(Cane().obtainedForm, RodObtainedForm::Reward);
    EXPECT_EQ(GiftRod().obtainedForm, RodObtainedForm::Shop);
    EXPECT_THAT(DataPlayer::rodAds(), testing::ElementsAre(testing::Pair("Fine Cane", 3)));
}

TEST_F(GoogleSheetsLoaderTest, LaterImportsKeepTheAdsOwedAndACostOfZeroKeepsTheForm) {
    // The rows apply in order. The first sets three ads owed, the 9 doesn't replace them, and the
    // 0 changes the cost alone.
    GoogleSheetsLoader::ParseRodCSV("\nFine Cane,3,0,0,0,0,0\nFine Cane,9,0,0,0,0,0\nFine Cane,0,0,0,0,0,0");
    EXPECT_EQ(DataPlayer::AdsOwed(Cane()), 3);
    EXPECT_EQ(Cane().cost, 0);
}

TEST_F(GoogleSheetsLoaderTest, MissingAddressAndFailedRequestsChangeNothing) {
    LoadAll();
    EXPECT_EQ(CountLogged(LogLevel::Error, "Google Sheet URL is not provided."), 3);
    EXPECT_EQ(Http::PendingCount(), 0);

    const LoopbackServer server([](const std::string&) {
        // The body is a valid sheet on purpose: if it were read despite status 500, the cost would
        // become 1.
        return LoopbackServer::Reply{"\nFine Cane,1,1,1,1,1,1", 500, ""};
    });
    LoadAll("googleSheetURL: '" + server.Url() + "'");
    ASSERT_TRUE(RunInRealTimeUntil([&] { return CountLogged(LogLevel::Error, "Failed to load data: ") == 3; }));
    EXPECT_EQ(Cane().cost, 100);
}

TEST_F(GoogleSheetsLoaderTest, BadCellsAreLoggedAndReadAsZero) {
    // Since dots are dropped as grouping, "0.5" reads as 5. Spaces and either kind of quote round
    // a number are ignored.
    const std::pair<const char*, float> good[] = {
        {"1.234,5", 1234.5f}, {"0.5", 5}, {" '+2e2' ", 200}, {"\" -0,25\"", -0.25f}};
    for (const auto& [cell, number] : good) EXPECT_EQ(GoogleSheetsLoader::TryParseFloat(cell), number) << cell;
    for (const char* cell : {"abc", "NaN", "-inf", "1e39", "1,2,3", "+-1", "\"\"", " "}) {
        EXPECT_EQ(GoogleSheetsLoader::TryParseFloat(cell), 0) << cell;
    }
    EXPECT_EQ(CountLogged(LogLevel::Error, "to float! Defaulting to 0."), 7);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Empty value!"), 1);

    // 6 is the last rarity, so 7 and -1 are out of range, and the long number doesn't fit an int.
    for (const char* cell : {"7", "-1", "", "99999999999", "Epics"}) {
        EXPECT_EQ(GoogleSheetsLoader::TryParseEnum<FishRarity>(cell), FishRarity::Common) << cell;
    }
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Defaulting to enum default."), 5);
}

TEST(SheetRowTest, SplitsAtTheCommasThatTheLookAheadExpressionFinds) {
    // A comma separates cells if an even number of quotes follows it. An unclosed quote therefore
    // counts too: a",b is split, while a,"b stays whole.
    const std::regex separator(R"(,(?=(?:[^"]*"[^"]*")*[^"]*$))");
    // The fixed seed gives the same rows on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string row(random() % 20, ' ');
        // The comma stands twice among the six letters, to give rows with many cells.
        for (char& letter : row) letter = ",,\"a '"[random() % 6];

        std::vector<std::string_view> expected;
        size_t start = 0;
        for (std::sregex_iterator comma(row.begin(), row.end(), separator), end; comma != end; ++comma) {
            expected.push_back(std::string_view(row).substr(start, comma->position() - start));
            start = comma->position() + 1;
        }
        // What follows the last comma is a cell even when empty, so an empty row still has one
        // cell.
        expected.push_back(std::string_view(row).substr(start));
        ASSERT_EQ(GoogleSheetsLoader::SplitCSVLine(row), expected) << row;
    }
}

}  // namespace
