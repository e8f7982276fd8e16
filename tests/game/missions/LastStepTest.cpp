#include "game/dialog/ConversationManager.h"
#include "game/missions/ItemCollectionMinigame.h"
#include "game/missions/MissionObject.h"
#include "game/missions/MissionTest.h"
#include "host/input/Input.h"

using namespace Game;

namespace {

class LastStepTest : public MissionTest {
protected:
    // Uses the person whose title ends so, and passes the sentences of the dialogue.
    void Agree(std::string_view title) {
        for (const auto& person : host::Scene::FindAll<MissionObject>()) {
            if (!person->GetTitleInteract().ends_with(title)) continue;
            person->InteractFunction({});
            RunSeconds(0.5);
            for (int press = 0; press < 10 && ConversationManager::instance()->IsPlaying(); ++press) {
                host::Input::KeyDown(host::Key::Space);
                RunFrames();
                host::Input::KeyUp(host::Key::Space);
                RunSeconds(0.3);
            }
            RunSeconds(1);
            return;
        }
        ADD_FAILURE() << "no one offers " << title;
    }
};

// A chain that ends with an act of the player ends inside the handler of that act, which takes the step's checker and
// the chain's runner away: the chain is done, and nothing of theirs is used afterwards.
TEST_F(LastStepTest, ChainThatEndsWithAnActEndsCleanly) {
    WriteContent("dialogs/Yes.yaml", "{say: Well then, call: [EndTalkAgree]}");
    const auto chain = [](const std::string& name, const std::string& condition) {
        return std::pair{name, fmt::format("missionChainName: {}\nmissionStepDatas: [{{missionID: Only, reward: "
                                           "[{{missionRewardEnum: Map}}], conditionMissionCompletion: [{}]}}]",
                                           name, condition)};
    };
    WriteChains({
        chain("Talk",
              "{missionConditionEnum: Talking, talkingMission: {npcTargetIdentifier: "
              "missions/targets.yaml#LighthouseKeeper, dialog: dialogs/Yes.yaml}}"),
        chain("Offer",
              "{missionConditionEnum: StartMission, startMissionChain: {npcTargetIdentifier: "
              "missions/targets.yaml#Harbourmaster, npcDialog: dialogs/Yes.yaml}}"),
        chain("Reach",
              "{missionConditionEnum: ReachLocation, reachLocation: {localTargetIdentifier: "
              "missions/targets.yaml#PierEnd}}"),
        chain("Collect",
              "{missionConditionEnum: CollectMinigame, minigameCollection: {missionActiveType: "
              "ActiveLocalZone, minigame: templates/missions/lens-shards.yaml}}"),
    });
    StartMissions();

    Agree("Talk");
    EXPECT_TRUE(IsDone("Talk"));
    Agree("Offer");
    EXPECT_TRUE(IsDone("Offer"));
    Teleport(At("/GullHarbour/Markers/PierEnd").GetTransform().Position());
    RunSeconds(0.5);
    EXPECT_TRUE(IsDone("Reach"));
    for (const auto& shard : host::Scene::FindAll<ItemCollectionMinigame>()) shard->InteractFunction({});
    RunFrames(2);
    EXPECT_TRUE(IsDone("Collect"));
}

}  // namespace
