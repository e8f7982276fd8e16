/*
 * Checks when the ad rewards are offered: the rod buff and the suitcase spawner wait for one
 * tutorial chain or an already set flag, while the charm buff waits for a call and can be offered
 * again after a mission ends. Begin writes its own chains, starts the sandbox and spawns a manager
 * wired to the HUD. The tests then post events on the static buses or call the manager, and read
 * the result from the active state of the HUD and spawner objects.
 */
#include "game/ads/AdsManager.h"
#include "game/ads/SuicaseSpawn.h"
#include "game/data/DataAds.h"
#include "game/screens/BuffOption.h"
#include "game/tutorial/TutorialChain.h"
#include "host/content/Assets.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

// The sandbox's HUD with an ad-reward manager over its buff buttons, which waits for the chain "Chosen".
class AdsManagerTest : public GameTest {
protected:
    void Begin() {
        // Chains without steps are enough here, since Complete posts the completion event itself
        // and no step has to be played.
        WriteContent("chains.yaml", "Chosen: {steps: []}\nOther: {steps: []}");
        StartSandbox();
        manager = Spawn(R"(
            components:
              AdsManager: {suicase: Spawner, buffOptions: [/HUD/Buffs/RodBuff, /HUD/Buffs/CharmBuff],
                           missionToOpenBuffRod: chains.yaml#Chosen}
            children:
              - name: Spawner
                active: false
                components:
                  SuicaseSpawn: {suicasePrefab: templates/world/Suitcase.yaml, distanceToDestroy: 40})")
                      .GetComponent<AdsManager>();
        RunFrames(2);
    }

    static void Complete(const std::string& chain) {
        Kivro::StaticBus<Event_Tutorial_Complete>::Post({Assets::Load<TutorialChain>("chains.yaml#" + chain).get()});
    }
    // The offer is read from the buff's Root child, not from the buff object that carries the
    // BuffOption.
    static bool IsOffered(std::string_view buff) { return At(fmt::format("/HUD/Buffs/{}/Root", buff)).IsActive(); }
    SuicaseSpawn& Spawner() const { return *manager->GetTransform().Find("Spawner")->GetComponent<SuicaseSpawn>(); }

    Ref<AdsManager> manager;
};

TEST_F(AdsManagerTest, OnlyTheChosenTutorialChainUnlocksTheRodBuffAndTheSuitcaseForGood) {
    Begin();
    EXPECT_FALSE(IsOffered("RodBuff"));
    EXPECT_FALSE(IsOffered("CharmBuff"));
    EXPECT_FALSE(Spawner().GetObject().IsActive());

    Complete("Other");
    EXPECT_FALSE(DataAds::rodBuffActive());
    EXPECT_FALSE(IsOffered("RodBuff"));

    Complete("Chosen");
    EXPECT_TRUE(DataAds::rodBuffActive());
    EXPECT_TRUE(IsOffered("RodBuff"));
    EXPECT_TRUE(Spawner().GetObject().IsActive());
    EXPECT_TRUE(Spawner().IsSpawning());
    RunSeconds(5.1);
    EXPECT_TRUE(Spawner().spawnedSuitcase) << "the first suitcase comes 5 s after the unlock";

    // Hides the offer by hand, so that a second unlock would betray itself by bringing the button
    // back.
    At("/HUD/Buffs/RodBuff").GetComponent<BuffOption>()->DisableButton();
    Complete("Chosen");
    EXPECT_FALSE(IsOffered("RodBuff")) << "a second completion changes nothing";
}

TEST_F(AdsManagerTest, TheShippedGameUnlocksTheOffersWithTheRodLesson) {
    // Uses the game's own manager and content instead of Begin's, so it fails if the shipped
    // settings wait for another chain.
    StartGame();
    EXPECT_FALSE(IsOffered("RodBuff"));
    Kivro::StaticBus<Event_Tutorial_Complete>::Post(
        {Assets::Load<TutorialChain>("tutorials/TutorialTakeRod.yaml").get()});
    EXPECT_TRUE(IsOffered("RodBuff"));
    EXPECT_TRUE(Scene::Find<SuicaseSpawn>()->IsSpawning());
}

TEST_F(AdsManagerTest, AnUnlockedRodBuffIsOfferedFromTheStart) {
    // Has to come before Begin: no completion event is posted here, so the flag is the manager's
    // sole reason to unlock.
    DataAds::rodBuffActive() = true;
    Begin();
    EXPECT_TRUE(IsOffered("RodBuff"));
    EXPECT_TRUE(Spawner().IsSpawning());
}

TEST_F(AdsManagerTest, TheCharmIsOfferedOnceUntilAMissionEnds) {
    Begin();
    BuffOption& charm = *At("/HUD/Buffs/CharmBuff").GetComponent<BuffOption>();
    manager->BuffCharmActive();
    EXPECT_TRUE(manager->charmbuff);
    EXPECT_TRUE(IsOffered("CharmBuff"));
    charm.SetBuff();
    EXPECT_FALSE(IsOffered("CharmBuff"));
    manager->BuffCharmActive();
    EXPECT_FALSE(IsOffered("CharmBuff")) << "a second call does not offer a charm in use again";

    // The end of a mission clears charmbuff but does not bring the button back; that takes another
    // call to BuffCharmActive.
    Kivro::StaticBus<Event_Mission_Complete>::Post();
    EXPECT_FALSE(manager->charmbuff);
    EXPECT_FALSE(IsOffered("CharmBuff"));
    manager->BuffCharmActive();
    EXPECT_TRUE(IsOffered("CharmBuff"));
}

}  // namespace
