#pragma once

#include "game/player/Player.h"
#include "support/HostTest.h"

// A running host that can enter the shipped game scene, or the sandbox with only the player in it.
class GameTest : public HostTest {
protected:
    // Prepare the save blocks first: the scene reads them as it starts.
    void StartGame() { Start("scenes/game.yaml"); }
    void StartSandbox() { Start("scenes/sandbox.yaml"); }
    // Opens the rod slot, which the story keeps shut until its first mission has given the rod.
    static void GiveTheRod();

    host::Vec3 PlayerPosition() const;
    void Teleport(host::Vec3 position, float yaw = 0);
    static host::SceneObject& At(std::string_view path) { return *host::Scene::FindByPath(path); }
    // Whether a label that reads so is on the screen.
    static bool IsShowing(std::string_view text);
    // Whether something visible reads so, or has a path that ends so; and whether a finger there would operate it.
    static bool IsOnScreen(std::string_view name);
    static bool CanTap(std::string_view name);
    // Of the frontmost visible element with this text, or whose path ends so.
    static host::Vec2 CenterOf(std::string_view name);
    void Tap(std::string_view name);

    host::Ref<Game::Player> player;

private:
    void Start(const std::string& scene);
};
