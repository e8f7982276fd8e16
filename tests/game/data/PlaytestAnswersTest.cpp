/*
 * Checks that the separate playtest program reports the same progress and tables as the game's own
 * classes in this process. A test first changes the player's data here, then Ask starts the
 * program on the same data folder and parses its JSON answer. Progress has to be saved before Ask
 * is called, because the two processes share files and no memory.
 */
#include <cstdio>

#include "game/data/DataPlayer.h"
#include "game/data/FactoryBait.h"
#include "game/data/FactoryBoat.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryRod.h"
#include "host/storage/Json.h"
#include "support/HostTest.h"

using namespace Game;
using namespace host;

namespace {

class PlaytestAnswersTest : public HostTest {
protected:
    // Asks the real program, which reads this test's saves.
    Value Ask(std::string_view command) const {
        const std::string line =
            fmt::format("echo {} | '{}/playtest' - --scene scenes/animation-preview.yaml --data-dir '{}'", command,
                        TIDELINE_PROGRAM_DIR, DataFolder().string());
        // The deleter closes the pipe and waits for the program to end, also when parsing throws.
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(line.c_str(), "r"), pclose);
        std::string answer;
        // Stops after the first line, which must hold the whole answer. The letter is an int so
        // that EOF differs from every byte.
        for (int letter; (letter = std::fgetc(output.get())) != EOF && letter != '\n';)
            answer += static_cast<char>(letter);
        return ParseJson(answer);
    }
};

TEST_F(PlaytestAnswersTest, TellTheSavedProgressAndTheTables) {
    const BoatData& boat = *FactoryBoat::boatConfigs().back();
    // Seven more than the price, so that exactly 7 is left after the purchase.
    DataPlayer::CashUpdate(boat.boatPrice + 7);
    DataPlayer::BuyBoat(boat);

    const Value state = Ask("state");
    EXPECT_EQ(state.At("cash").AsInteger(), 7);
    EXPECT_EQ(FromValue<std::vector<std::string>>(state.At("boatsOwned")), std::vector{boat.boatName});
    // A new player owns one rod, the one in hand.
    EXPECT_EQ(FromValue<std::vector<std::string>>(state.At("rodsOwned")), std::vector{state.At("rod").AsText()});

    const Value tables = Ask("tables");
    ASSERT_EQ(tables.At("fish").Items().size(), FactoryFish::fishConfigs().size());
    ASSERT_EQ(tables.At("rods").Items().size(), FactoryRod::fishingRodConfig().size());
    EXPECT_EQ(tables.At("rods").Items()[0].At("obtainedForm").AsText(), "Base");
    ASSERT_EQ(tables.At("bait").Items().size(), FactoryBait::baitConfigs().size());
    EXPECT_EQ(tables.At("bait").Items()[2].At("bait").AsText(), "Worm");
    EXPECT_EQ(tables.At("fish").Items()[0].At("rality").AsText(),
              host::EnumName(FactoryFish::fishConfigs()[0]->rality));
}

}  // namespace
