/*
 * Plays the market twice on one data folder and checks that the second run resumes with the cash
 * and fish that the first one left.
 */
#include <gmock/gmock.h>

#include "host/storage/Json.h"
#include "support/Program.h"

namespace {

TEST(MarketRunTest, SecondRunOnTheSameDataFindsEverything) {
    const ProgramResult result = RunProgram("playtest market --data-dir save && playtest market --data-dir save");
    ASSERT_EQ(result.exitCode, 0) << testing::PrintToString(result.output);
    // Each run must print exactly one line, since the lines are told apart by position.
    ASSERT_EQ(result.output.size(), 2u);
    const host::Value first = host::ParseJson(result.output[0]);
    const host::Value second = host::ParseJson(result.output[1]);
    EXPECT_FALSE(first.At("resumed").AsBool());
    EXPECT_TRUE(second.At("resumed").AsBool());
    EXPECT_EQ(second.At("cashLeft").AsInteger(), first.At("cashLeft").AsInteger());
    EXPECT_EQ(second.At("keptFish").AsText(), first.At("keptFish").AsText());
}

}  // namespace
