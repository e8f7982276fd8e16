/*
 * Checks how the registry ties an id to a button: after a short delay, for one holder at a time,
 * and just while that button is active.
 */
#include "game/tutorial/IDButtonManager.h"
#include "support/HostTest.h"

using namespace host;

namespace {

using ButtonRegistryTest = HostTest;

TEST_F(ButtonRegistryTest, KnowsAButtonAfterItsDelayForAsLongAsItShows) {
    const auto registry = Spawn("template: templates/IDButtonManager.yaml").GetComponent<Game::IDButtonManager>();
    SceneObject& button = SceneObject::Create("Slot");
    SceneObject& rival = SceneObject::Create("Rival");
    const auto registered = [&] { return registry->GetTrasformButtonByID("ItemRod").Get(); };

    registry->InitButtonItemRod(button.GetTransform());
    RunSeconds(0.05);
    EXPECT_EQ(registered(), nullptr);
    RunSeconds(0.1);
    // The id is already claimed, so the rival gets nothing even after its delay.
    registry->InitButtonItemRod(rival.GetTransform());
    RunSeconds(0.2);
    EXPECT_EQ(registered(), &button.GetTransform());

    // Hiding the button doesn't remove the entry, which answers again once the button is back.
    button.SetActive(false);
    EXPECT_EQ(registered(), nullptr);
    button.SetActive(true);
    EXPECT_EQ(registered(), &button.GetTransform());

    registry->RemoveButtonItemRod();
    registry->InitButtonItemRod(rival.GetTransform());
    // Destroyed during its delay, the rival must not be entered.
    rival.Destroy();
    RunSeconds(0.2);
    EXPECT_FALSE(registry->CheckIDBtnExist("ItemRod"));
}

}  // namespace
