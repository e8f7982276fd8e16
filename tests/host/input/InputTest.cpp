/*
 * Feeds key, wheel, focus and signal events in directly and checks what the next frames report.
 * Events go in before RunFrames, and the queries after it describe that frame.
 */
#include "host/input/Input.h"

#include <csignal>

#include "host/input/WebAddress.h"
#include "host/scene/Application.h"
#include "support/HostTest.h"

using namespace host;

using InputTest = HostTest;

TEST_F(InputTest, APressShorterThanAFrameIsStillSeen) {
    Input::KeyDown(Key::D);
    // Both events fall between two frames, yet the press must count for one whole frame, on the
    // axis as well.
    Input::KeyUp(Key::D);
    RunFrames();
    EXPECT_TRUE(Input::WasKeyPressed(Key::D));
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    RunFrames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::D));
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

TEST_F(InputTest, KeysStayHeldUntilFocusIsLostAndTheWheelCountsForOneFrame) {
    Input::KeyDown(Key::Down);
    Input::TurnWheel(2, {});
    RunFrames();
    // Two notches of the wheel at 0.1 each.
    EXPECT_FLOAT_EQ(Input::Axis("Mouse ScrollWheel"), 0.2f);
    RunFrames();
    EXPECT_EQ(Input::Axis("Mouse ScrollWheel"), 0);
    EXPECT_EQ(Input::Axis("Vertical"), -1);

    // No KeyUp was sent for Down; losing focus is what releases it.
    Application::SetFocus(false);
    RunFrames();
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_THROW(Input::Axis("Sideways"), Error);
}

TEST_F(InputTest, KeysAreKnownByName) {
    EXPECT_EQ(ParseKey("f"), Key::F);
    EXPECT_EQ(ParseKey("3"), Key::Digit3);
    EXPECT_EQ(ParseKey("SPACE"), Key::Space);
    for (const char* name : {"", "12", "F1", "Left Shift"}) EXPECT_EQ(ParseKey(name), std::nullopt) << name;
}

TEST_F(InputTest, ASignalAsksForAQuit) {
    // Unless a handler has been installed by now, this would end the test process itself.
    std::raise(SIGTERM);
    RunFrames();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(InputTest, OnlyWebAddressesAreOpened) {
    OpenWebAddress("file:///etc/passwd");
    // The refusal leaves a warning, and the message about opening is never reached.
    EXPECT_EQ(CountLogged(LogLevel::Warning, "not a web address"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Info, "opening"), 0);
}
