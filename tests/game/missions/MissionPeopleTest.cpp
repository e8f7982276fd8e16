/*
 * Plays the people who give, advance and reward missions, and the scene of the repaired
 * lighthouse. MeetPerson sets up a person with a dialogue whose last call decides the outcome,
 * Talk uses them and presses through the sentences, and two counters record how often the step was
 * done and the interaction ended. The lighthouse tests follow a timed camera scene, so their waits
 * add up and must be changed together.
 */
#include "game/dialog/ConversationManager.h"
#include "game/dialog/DialogNodeGraph.h"
#include "game/missions/LightHouseObject.h"
#include "game/missions/MissionChain.h"
#include "game/missions/MissionObject.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/player/CharacterCamera.h"
#include "game/player/PlayerControl.h"
#include "host/content/Assets.h"
#include "host/input/Input.h"
#include "host/physics/SphereCollider.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"
#include "host/storage/Preferences.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

// Built in code instead of loaded, so it has no steps. The name is the part that shows up in the
// titles, as in "Talk Lights Out".
std::shared_ptr<MissionChain> Chain(MissionType type) {
    auto chain = std::make_shared<MissionChain>();
    chain->missionChainName = Phrase("Lights Out");
    chain->missionType = type;
    return chain;
}

class MissionPeopleTest : public GameTest {
protected:
    // A person with a tag, a step's NPC beside them, and the player before them.
    MissionObject& MeetPerson(MissionNPCType type, const std::string& ending,
                              std::shared_ptr<MissionChain> chain = Chain(MissionType::MainMission)) {
        // A path of its own for each person keeps their dialogues apart.
        const std::string path = fmt::format("dialogs/Test{}.yaml", ++_dialogs);
        // The doubled braces come out as single ones, giving {say: Well then, call:
        // [EndTalkAgree]}. The ending is pasted into a list, so it may name several calls with
        // commas between them.
        WriteContent(path, fmt::format("{{say: Well then, call: [{}]}}", ending));
        SceneObject& person = Spawn(R"(
            position: [0, 0, 4]
            children:
              - name: Tag
                components:
                  MissionAttachTargetObject:
                    {targetIdentifier: missions/targets.yaml#Harbourmaster, rootText: Label, textName: Label}
                children: [{name: Label, components: {WorldText: {}}}]
        )");
        // The NPC becomes a child of the person, which is why the tests turn and destroy its
        // parent.
        MissionObject& npc = *Assets::Load<Template>("templates/missions/person.yaml")
                                  ->Instantiate(person.GetTransform())
                                  .GetComponent<MissionObject>();
        // The callback is the step's own and counts agreements. The end of the interaction is
        // counted apart from it, in Talk.
        npc.InitMissionObject(
            Assets::Load<talvenor::DialogNodeGraph>(path), [this] { ++stepsDone; }, std::move(chain), type);
        RunFrames(3);
        return npc;
    }

    void Talk(MissionObject& npc) {
        npc.InteractFunction([this] { ++interactionsOver; });
        // The dialogue needs a moment to begin. FinishTalk presses only while one is playing, so
        // without this wait it could find nothing to pass.
        RunSeconds(0.5);
        FinishTalk();
    }

    // Presses Space until the dialogue is over, ten times at most, so that one which never ends
    // fails the test instead of hanging it. The frames between down and up let the game see the
    // key held.
    void FinishTalk() {
        for (int press = 0; press < 10 && ConversationManager::instance()->IsPlaying(); ++press) {
            Input::KeyDown(Key::Space);
            RunFrames();
            Input::KeyUp(Key::Space);
            RunSeconds(0.2);
        }
        // Leaves time for what follows the last sentence, such as the person turning back.
        RunSeconds(1);
    }

    // Joins the sign's picture and the green part of its colour, so "icons/missions/main.png 0"
    // checks picture and tint in one comparison. A person without a sign gives "none".
    static std::string IconOf(const MissionObject& npc) {
        const SpriteRenderer& sign = *npc.GetComponentInChildren<SpriteRenderer>();
        return sign.sprite ? fmt::format("{} {}", sign.sprite->Path(), sign.color.g) : "none";
    }

    // Lit means that every material glows. One dark material is enough for false, and a renderer
    // without materials counts as lit.
    static bool IsLit(const Renderer& lamp) {
        return std::ranges::all_of(lamp.materials,
                                   [](const auto& material) { return material->HasKeyword("_EMISSION"); });
    }

    int stepsDone = 0;
    int interactionsOver = 0;

private:
    int _dialogs = 0;
};

TEST_F(MissionPeopleTest, RoleGivesTheSignAndTheTitleAndAgreeingMovesItOn) {
    struct Case {
        MissionNPCType type;
        MissionType chain;
        std::string icon, title;
        MissionNPCType after;
    };
    // The chain's type picks between the main and side pictures for an offer. The last case has
    // already been talked to: it shows no sign, and its role stays the same after another talk.
    const Case cases[] = {
        {MissionNPCType::IdleMission, MissionType::MainMission, "icons/missions/main.png 0", "Take mission Lights Out",
         MissionNPCType::DoneGetMission},
        {MissionNPCType::IdleMission, MissionType::SubMission, "icons/missions/side.png 0", "Take mission Lights Out",
         MissionNPCType::DoneGetMission},
        {MissionNPCType::IdleTalking, MissionType::MainMission, "icons/missions/talk.png 1", "Talk Lights Out",
         MissionNPCType::DoneTalking},
        {MissionNPCType::IdleReward, MissionType::MainMission, "icons/missions/reward.png 1", "Claim Reward Lights Out",
         MissionNPCType::DoneGetReward},
        {MissionNPCType::DoneTalking, MissionType::MainMission, "none", "Talk", MissionNPCType::DoneTalking},
    };
    StartGame();
    for (const Case& test : cases) {
        MissionObject& npc = MeetPerson(test.type, "EndTalkAgree", Chain(test.chain));
        EXPECT_EQ(IconOf(npc), test.icon);
        EXPECT_EQ(npc.GetTitleInteract(), test.title);
        const int before = stepsDone;
        Talk(npc);
        // Agreeing runs the step's callback once in each case, even for the person who is already
        // done.
        EXPECT_EQ(stepsDone, before + 1);
        EXPECT_EQ(npc.missionNPCType(), test.after);
        EXPECT_EQ(npc.GetTitleInteract(), "Talk");
        // The next person is spawned at the same place, so this one has to go first, together with
        // the tag and the NPC below it.
        npc.GetObject().GetTransform().Parent()->GetObject().Destroy();
    }
    EXPECT_EQ(interactionsOver, 5);
}

TEST_F(MissionPeopleTest, RefusingKeepsTheOfferAndThePersonTurnsBack) {
    StartGame();
    MissionObject& npc = MeetPerson(MissionNPCType::IdleMission, "EndTalkDisagree");
    const Transform& person = *npc.GetTransform().Parent();
    // Three units to the side, so that the person has to turn a quarter to face the player and the
    // turn can be measured.
    Teleport(person.Position() + Vec3(3, 0.2f, 0), -90);

    npc.InteractFunction([this] { ++interactionsOver; });
    RunSeconds(0.6);
    EXPECT_NEAR(person.EulerAngles().y, 90, 1);  // Faces the player, who stands on its +x side.
    // The collider is off while they talk and must be back on at the end, or the refused offer
    // could not be taken up later.
    EXPECT_FALSE(npc.GetComponent<SphereCollider>()->IsEnabled());
    FinishTalk();

    // Refusing ends the interaction but not the step, and sign and title stay as they were.
    EXPECT_EQ(stepsDone, 0);
    EXPECT_EQ(interactionsOver, 1);
    EXPECT_EQ(npc.GetTitleInteract(), "Take mission Lights Out");
    EXPECT_EQ(IconOf(npc), "icons/missions/main.png 0");
    EXPECT_NEAR(person.EulerAngles().y, 0, 1);
    EXPECT_TRUE(npc.GetComponent<SphereCollider>()->IsEnabled());
}

TEST_F(MissionPeopleTest, PersonWithoutADialogueOrWithAnEmptyOneLetsThePlayerGo) {
    StartGame();
    // Written before the array below loads it. An empty map still gives a dialogue object, so this
    // case differs from the null one.
    WriteContent("dialogs/Silent.yaml", "{}");
    const std::shared_ptr<talvenor::DialogNodeGraph> dialogues[] = {
        nullptr, Assets::Load<talvenor::DialogNodeGraph>("dialogs/Silent.yaml")};
    for (const auto& dialogue : dialogues) {
        SCOPED_TRACE(dialogue ? "empty" : "none");
        MissionObject& npc = MeetPerson(MissionNPCType::IdleTalking, "EndTalkAgree");
        // MeetPerson has already given a dialogue that speaks. This second call replaces it with
        // the one under test and sets the role again.
        npc.InitMissionObject(
            dialogue, [this] { ++stepsDone; }, Chain(MissionType::MainMission), MissionNPCType::IdleTalking);
        // The counter belongs to the whole test, so it starts over for each of the two dialogues.
        interactionsOver = 0;
        npc.InteractFunction([this] { ++interactionsOver; });
        RunSeconds(1);
        // The interaction must report its end although nothing was said, since the player would
        // otherwise stay held. The step is not done by it, and the role does not move on.
        EXPECT_EQ(interactionsOver, 1);
        EXPECT_EQ(stepsDone, 0);
        EXPECT_EQ(npc.missionNPCType(), MissionNPCType::IdleTalking);
        EXPECT_FALSE(ConversationManager::instance()->IsPlaying());
        EXPECT_FALSE(At("/HUD/Conversation/Stage").IsActive());
        EXPECT_TRUE(player->control->canMove);
        npc.GetObject().GetTransform().Parent()->GetObject().Destroy();
    }
}

TEST_F(MissionPeopleTest, RepairSceneRaisesTheCameraLightsTheLampAndGivesTheViewBack) {
    StartGame();
    LightHouseObject& lightHouse = *MissionTargetObjectManager::instance()->LightHouse();
    const Renderer& lamp = *lightHouse.GetTransform().Find("Lamp/Model")->GetObject().GetComponent<Renderer>();
    CharacterCamera& camera = *Scene::Find<CharacterCamera>();
    // Kept from before the scene, to check at the end that the camera follows the same transform
    // again.
    const Ref<Transform> followed = camera.FollowTransform;
    EXPECT_FALSE(IsLit(lamp));

    lightHouse.ActiveDoneLightHouseFix();
    // Stored before a single frame of the scene has run, so the repair does not depend on the
    // scene reaching its end.
    EXPECT_TRUE(Preferences::Has("lightHouseMission"));
    // The lamp is dark at 1.4 seconds and lit at 1.6, when the camera has risen to its height.
    RunSeconds(1.4);
    EXPECT_EQ(camera.FollowTransform->Name(), "CameraTarget");
    EXPECT_FALSE(IsLit(lamp));
    EXPECT_FALSE(IsOnScreen("Joystick"));
    EXPECT_FALSE(IsOnScreen("Bag"));
    lightHouse.ActiveDoneLightHouseFix();  // Asked again while it plays: the one scene goes on.
    RunSeconds(0.2);
    EXPECT_TRUE(IsLit(lamp));
    const Transform& target = *camera.FollowTransform;
    EXPECT_NEAR(target.Position().y, lamp.GetTransform().Position().y, 0.01f);
    EXPECT_NEAR(target.Position().x, lightHouse.GetTransform().Find("CameraStart")->Position().x + 10, 0.01f);

    // The time is now 3.8 seconds and the scene still plays; at 4.0 it is over. A scene started
    // afresh by the second request at 1.4 seconds would still be running then.
    RunSeconds(2.2);
    EXPECT_TRUE(lightHouse.IsScenePlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(lightHouse.IsScenePlaying());
    EXPECT_EQ(camera.FollowTransform, followed);
    // The controls come back a little after the scene, so they are tested only after this wait.
    RunSeconds(0.3);
    EXPECT_TRUE(CanTap("Joystick"));
    EXPECT_TRUE(CanTap("Bag"));
}

TEST_F(MissionPeopleTest, RepairedLighthouseIsLitAtStartAndOutOfTheStorysReach) {
    // The presence of the key counts, not its value, so 0 marks the lighthouse as repaired. It has
    // to be set before the game starts.
    Preferences::SetInt("lightHouseMission", 0);
    StartGame();
    LightHouseObject& lightHouse = *Scene::Find<LightHouseObject>();
    EXPECT_TRUE(IsLit(*lightHouse.GetTransform().Find("Lamp/Model")->GetObject().GetComponent<Renderer>()));
    // The lighthouse still stands in the scene, but the manager no longer hands it out, which
    // keeps the story from repairing it twice.
    EXPECT_FALSE(MissionTargetObjectManager::instance()->LightHouse());

    Talk(MeetPerson(MissionNPCType::IdleTalking, "FixLightHouse, EndTalkAgree"));
    EXPECT_EQ(stepsDone, 1);
    // Talk lasts about 3.5 seconds at most and the scene 4, so a scene begun by this dialogue
    // would still be playing here.
    EXPECT_FALSE(lightHouse.IsScenePlaying());
}

}  // namespace
