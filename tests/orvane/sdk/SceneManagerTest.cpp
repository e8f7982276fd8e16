/*
 * Checks that a scene switch records the old and new scene names at once, and that the switcher,
 * which is not persistent, disappears with the scene it was spawned in.
 */
#include "orvane/sdk/SceneManager.h"
#include "support/HostTest.h"

using namespace host;

namespace {

TEST_F(HostTest, SdkSceneSwitcherIsTheLatestOneAndStaysWithItsScene) {
    Spawn("name: Switcher\ncomponents:\n  Orvane.SceneManager: {}\n");
    Orvane::SceneManager& switcher = *Orvane::SceneManager::INSTANCE;
    EXPECT_FALSE(switcher.GetObject().IsPersistent());

    switcher.ChangeScene("splash");
    EXPECT_EQ(switcher.oldScene, "Splash");
    EXPECT_EQ(switcher.currentScene, "splash");
    ASSERT_TRUE(RunUntil([&] { return Scene::Active().name == "splash"; }));
    // The switcher went with the old scene.
    EXPECT_FALSE(Orvane::SceneManager::INSTANCE);
}

}  // namespace
