/*
 * Runs the built programs from shell commands and judges them by exit code, output lines and error
 * lines alone. The playtest program answers each command with a line that PlaySandbox parses as
 * JSON, so a test finds an answer by the position of its command. The last two tests open the real
 * window under a virtual display and watch the save folder.
 */
#include "support/Program.h"

#include "host/storage/Json.h"
#include "support/HostTest.h"

using namespace host;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Plays the sandbox by these commands, and gives the answers.
std::vector<Value> PlaySandbox(const std::string& commands) {
    const ProgramResult result = RunProgram("playtest - --scene scenes/sandbox.yaml", commands);
    // Refused commands leave the exit code at 0, since a refusal is only an answer whose "ok" is
    // false.
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(result.errors);
    std::vector<Value> answers;
    for (const std::string& line : result.output) answers.push_back(ParseJson(line));
    return answers;
}

std::vector<std::string> TextsOf(const Value& answer) {
    std::vector<std::string> texts;
    for (const Value& element : answer.At("ui").Items()) texts.push_back(element.At("text").AsText());
    return texts;
}

TEST(ProgramTest, FigureWalksUnderTheJoystickWhileAButtonAnswersATap) {
    // Finger 1 goes down at x 153, slides to 260 and is still held during the tap, so both touches
    // must work at once. The eight commands give answers 0 to 7: "state" is 6 and the second "ui"
    // is 7.
    const auto answers = PlaySandbox("ui\ndown 1 153 147\nmove 1 260 147\ntap Say hello\nwait 1\nup 1\nstate\nui\n");
    ASSERT_EQ(answers.size(), 8u);
    EXPECT_THAT(TextsOf(answers[0]), Not(Contains("Hello!")));
    EXPECT_THAT(FromValue<Vec3>(answers[6].At("position")), IsNear(Vec3(10, 0, 0), 1.0f));
    EXPECT_THAT(TextsOf(answers[7]), Contains("Hello!"));
}

TEST(ProgramTest, ConsoleRefusesABadCommandAndGoesOn) {
    const auto answers = PlaySandbox(
        "dance\nwait soon\nwait -1\ntap Nothing\nkey F sideways\ndown 1 nan 0\nshot /proc/x.png\nwait 0.1\n");
    ASSERT_EQ(answers.size(), 8u);
    // Only the last command, at index 7, succeeds, which shows that the seven refusals before it
    // did not stop the console.
    for (size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i].At("ok").AsBool(), i == 7) << i;
}

TEST(ProgramTest, SameSeedAndInputGiveTheSameGameDrawnOrNot) {
    // "state" is the last command, so its answer is the last line whatever the pause adds before
    // it.
    const auto play = [](const std::string& options, const std::string& pause) {
        return RunProgram("playtest - " + options, "wait 5\nkey W down\n" + pause + "wait 25\nstate\n").output.back();
    };
    const std::string first = play("--seed 5", "");
    EXPECT_EQ(play("--seed 5", "shot picture.png\n"), first);
    // Another seed must show in the state, or the equality above would prove nothing.
    EXPECT_NE(play("--seed 6", ""), first);
}

TEST(ProgramTest, BadStartGivesOneClearLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"tideline --frobnicate", "--frobnicate"},
        {"tideline --size big", "--size takes WxH"},
        {"tideline --seed -1", "--seed takes a whole number"},
        {"tideline --config nowhere.yaml", "cannot read nowhere.yaml"},
        {"echo 'a: [' >bad.yaml; tideline --config bad.yaml", "bad.yaml:"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER tideline", "display"},
        {"SDL_VIDEO_EGL_DRIVER=nowhere.so SDL_VIDEO_GL_DRIVER=nowhere.so playtest -", "OpenGL"},
        {"playtest nonsense", "there is no scenario 'nonsense'"},
    };
    for (const auto& [command, message] : cases) {
        const ProgramResult result = RunProgram(command);
        EXPECT_GT(result.exitCode, 0) << command;
        EXPECT_THAT(result.errors, ElementsAre(HasSubstr(message))) << command;
    }
}

TEST(ProgramTest, RealWindowRunsWithoutSoundAndSavesWhenItIsToldToQuit) {
    // The player's block is written as soon as the game scene is running; the settings only at quit.
    const ProgramResult result = RunProgram(R"(ALSOFT_DRIVERS=none xvfb-run -a sh -c '
        tideline --size 320x180 &
        for i in $(seq 600); do [ -e tideline/Kivrolib/Game.DataPlayer ] && break; sleep 0.1; done
        ls tideline/Kivrolib | grep -c DataSettings
        kill -TERM $! && wait $! && ls tideline/Kivrolib | grep -c DataSettings')");
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(result.errors);
    ASSERT_FALSE(result.output.empty());
    // The count is 0 while the program runs and 1 after it has quit. A single line would be front
    // and back at once and give "00" or "11", so "01" also proves that both counts were printed.
    EXPECT_EQ(result.output.front() + result.output.back(), "01");
}

TEST(ProgramTest, RealWindowRestsAndSavesWhileNobodyCanSeeIt) {
    // A window out of sight pauses, and pausing writes every block, so the settings appear.
    const ProgramResult result = RunProgram(R"(ALSOFT_DRIVERS=none xvfb-run -a sh -c '
        tideline --size 320x180 &
        for i in $(seq 600); do [ -e tideline/Kivrolib/Game.DataPlayer ] && break; sleep 0.1; done
        ls tideline/Kivrolib | grep -c DataSettings
        xdotool search --sync --pid $! | head -n 1 | xargs xdotool windowunmap
        for i in $(seq 100); do [ -e tideline/Kivrolib/Game.DataSettings ] && break; sleep 0.1; done
        ls tideline/Kivrolib | grep -c DataSettings
        kill -TERM $! && wait $!')");
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(result.errors);
    ASSERT_FALSE(result.output.empty());
    // Here the second count comes before the kill, so hiding the window, not quitting, has written
    // the settings.
    EXPECT_EQ(result.output.front() + result.output.back(), "01");
}

}  // namespace
