/*
 * Plays the game from a test as a user would, through finger input and what the canvas shows.
 * Start loads a scene and finds the player in it, so it must come before PlayerPosition and
 * Teleport. The other lookups inspect the canvas anew at each call, and Tap turns a name into a
 * point before it presses there.
 */
#include "support/GameTest.h"

#include "game/player/Character.h"
#include "game/screens/ProgressionManager.h"
#include "host/input/Input.h"
#include "host/physics/CharacterMotor.h"
#include "host/storage/Preferences.h"
#include "host/ui/Inspection.h"

host::Vec3 GameTest::PlayerPosition() const {
    return player->character->GetTransform().Position();
}

void GameTest::Teleport(host::Vec3 position, float yaw) {
    player->character->motor->SetPose(position, host::Euler(0, yaw, 0));
    RunFrames(3);
}

bool GameTest::IsShowing(std::string_view text) {
    // The whole text must be equal: "Play" does not find a label that reads "Play again".
    return std::ranges::count(host::InspectCanvas(), text, &host::VisibleElement::text) > 0;
}

namespace {

bool IsCalled(const host::VisibleElement& element, std::string_view name) {
    // The slash makes the last part of the path match as a whole: "Play" fits "Menu/Play" but not
    // "Menu/AutoPlay".
    return element.text == name || element.path.ends_with(fmt::format("/{}", name));
}

}  // namespace

bool GameTest::IsOnScreen(std::string_view name) {
    return std::ranges::any_of(host::InspectCanvas(), [name](const auto& element) { return IsCalled(element, name); });
}

bool GameTest::CanTap(std::string_view name) {
    return std::ranges::any_of(host::InspectCanvas(),
                               [name](const auto& element) { return element.isClickable && IsCalled(element, name); });
}

host::Vec2 GameTest::CenterOf(std::string_view name) {
    const auto elements = host::InspectCanvas();
    // Searches from the end of the list, so the last of several matches wins.
    const auto found = std::find_if(elements.rbegin(), elements.rend(),
                                    [name](const host::VisibleElement& element) { return IsCalled(element, name); });
    if (found == elements.rend()) throw host::Error("nothing visible is called '{}'", name);
    return found->rect.Center();
}

void GameTest::GiveTheRod() {
    host::Preferences::SetInt(Game::ProgressionManager::kRodFunctionKey, 1);
}

void GameTest::Tap(std::string_view name) {
    // CenterOf throws if nothing fits, before any finger is down. The frame between down and up
    // lets the game see the press and the release separately.
    host::Input::FingerDown(0, CenterOf(name));
    RunFrames();
    host::Input::FingerUp(0);
    RunFrames();
}

void GameTest::Start(const std::string& scene) {
    host::Scene::LoadNow(scene);
    player = host::Scene::Find<Game::Player>();
    RunFrames(3);
}
