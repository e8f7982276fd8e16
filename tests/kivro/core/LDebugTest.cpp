/*
 * Checks the coloured headers of log lines and the levels at which the lines arrive.
 */
#include "kivro/core/LDebug.h"
#include "support/HostTest.h"

using namespace host;
using Kivro::LDebug;

namespace {

using LDebugTest = HostTest;

TEST_F(LDebugTest, EachNewHeaderKeepsTheNextHueAndAGivenColourUsesNone) {
    EXPECT_EQ(LDebug::GetLog("Net", 7), "[<color=#00FFFF>Net</color>] 7");
    // The header takes the given colour without its alpha.
    EXPECT_EQ(LDebug::GetLog("Red", "x", Color{1, 0, 0, 0.5f}), "[<color=#FF0000>Red</color>] x");
    // These six follow Net, so the next header gets the eighth hue. Had Red used one up, it would
    // get the ninth.
    for (int header = 1; header < 7; ++header) LDebug::GetLog(header, "");
    EXPECT_EQ(LDebug::GetLog("Eighth", ""), "[<color=#FF0026>Eighth</color>] ");
    EXPECT_EQ(LDebug::GetLog("Net", "again"), "[<color=#00FFFF>Net</color>] again");
}

TEST_F(LDebugTest, LinesReachTheLogAtTheirLevel) {
    // The braces must come through as text and not be read as a format placeholder.
    LDebug::Log("plain {}");
    LDebug::LogWarning(Spawn("name: Buoy"), kWhite);
    LDebug::LogError<LDebug>("typed");
    EXPECT_EQ(CountLogged(LogLevel::Info, "plain {}"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "<color=#FFFFFF>/Buoy</color>"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "Kivro.LDebug</color>] typed"), 1);
}

}  // namespace
