/*
 * Drives the game one fixed frame at a time and feeds it touches and key presses. Waiting, tapping
 * and pressing keys all advance time through RunFrame, so the pacing, the metering and the check
 * for a quit request apply to each of their frames. Elements are looked up afresh on the canvas at
 * each call, and an expired wait or a failed expectation ends in an Error.
 */
#include "playtest/Playtest.h"

#include "host/input/Input.h"
#include "host/scene/Application.h"
#include "host/services/AdCard.h"

namespace playtest {
namespace {

using host::Error;
using host::Input;

// Clear of the numbers that commands and scenarios give the fingers that they hold down.
constexpr int kTapFinger = 1000;

bool Matches(const host::VisibleElement& element, std::string_view name) {
    if (element.text == name || element.path == name) return true;
    // The character before the match must be a slash, so Jump matches HUD/Jump but not
    // HUD/LongJump. The equality test above has already taken a path as long as the name, so the
    // index cannot fall below zero.
    return element.path.ends_with(name) && element.path[element.path.size() - name.size() - 1] == '/';
}

}  // namespace

Playtest::Playtest(const Options& options)
    : _app(options.engine, options.start), _seed(options.engine.seed), _shotsFolder(options.shotsFolder) {
    if (options.isRealTime) _pacer.emplace();
    RunFrame();
}

void Playtest::RunFrame() {
    if (host::Application::IsQuitRequested()) throw Error("the game was asked to quit");
    if (_pacer) _pacer->WaitForNextFrame();
    if (meter) meter->BeginFrame();
    GetEngine().RunFrame(kFrameSeconds);
    if (meter) meter->EndFrame(GetEngine().LastDrawStats());
}

void Playtest::Wait(double seconds) {
    for (int frames = host::RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) RunFrame();
}

void Playtest::WaitUntil(std::string_view goal, const Condition& condition, double mostSeconds) {
    // The condition is tested before the first frame and once more after the last: 10 s allows 600
    // frames and 601 tests.
    for (int frames = host::RoundToInt(mostSeconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0) throw Error("waited {} s in vain for {}", mostSeconds, goal);
        RunFrame();
    }
}

void Playtest::Expect(bool holds, std::string_view expectation) {
    if (!holds) throw Error("expected {}", expectation);
}

std::optional<host::VisibleElement> Playtest::Find(std::string_view name) {
    std::optional<host::VisibleElement> found;
    for (const host::VisibleElement& element : host::InspectCanvas()) {
        // A clickable match replaces whatever was found before, while an unclickable one does so
        // only until a clickable one turns up. The last clickable match therefore wins.
        if (Matches(element, name) && (element.isClickable || !found || !found->isClickable)) found = element;
    }
    return found;
}

host::Vec2 Playtest::CenterOf(std::string_view name) {
    const auto element = Find(name);
    if (!element) throw Error("nothing visible is called '{}'", name);
    return element->rect.Center();
}

bool Playtest::CanTap(std::string_view name) {
    const auto element = Find(name);
    return element && element->isClickable;
}

void Playtest::Tap(std::string_view name) {
    Input::FingerDown(kTapFinger, CenterOf(name));
    // This frame lets the game see the finger down before it lifts.
    RunFrame();
    Input::FingerUp(kTapFinger);
    RunFrame();
}

void Playtest::TapWhenReady(std::string_view name, double mostSeconds) {
    WaitUntil(
        fmt::format("'{}' to take a tap", name), [name] { return CanTap(name); }, mostSeconds);
    Tap(name);
}

void Playtest::SitThroughAd() {
    WaitUntil("the ad to end", [] { return !host::AdCard::IsUp(); });
}

void Playtest::PressKey(host::Key key, double seconds) {
    Input::KeyDown(key);
    Wait(seconds);
    Input::KeyUp(key);
    RunFrame();
}

void Playtest::Shot(std::string_view name) {
    if (_shotsFolder.empty()) return;
    GetEngine().Capture().SavePng(_shotsFolder / fmt::format("{:02}-{}.png", ++_shotCount, name));
}

}  // namespace playtest
