/*
 * Plays one-sentence dialogues through the conversation manager and checks what the caller, the
 * player's controls and the rest of the game notice of them. Converse writes a dialogue whose call
 * list holds the functions under test, presses Enter until the manager stops playing, and returns
 * what the two callbacks added. On the way it records whether the player was held and the controls
 * were shown, and the first test reads those fields afterwards. The other tests follow functions
 * that open shops, play tutorial chains or start scenes.
 */
#include "game/dialog/ConversationManager.h"
#include "game/dialog/DialogNodeGraph.h"
#include "game/missions/LightHouseObject.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/missions/Mission_1_15_CutsceneShark.h"
#include "game/player/PlayerControl.h"
#include "game/tutorial/TutorialChain.h"
#include "game/tutorial/TutorialManager.h"
#include "host/content/Assets.h"
#include "host/input/Input.h"
#include "host/storage/Preferences.h"
#include "kivro/view/View.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

class ConversationTest : public GameTest {
protected:
    // Plays a dialogue of one sentence that ends with these functions, and says how it ended.
    std::string Converse(const std::string& functions) {
        // The running number keeps each dialogue's content apart from those written earlier in the
        // same test.
        const std::string path = fmt::format("dialogs/Test{}.yaml", ++_dialogs);
        // Doubled braces come out as single ones, so "EndTalkAgree" gives {say: Well then, call:
        // [EndTalkAgree]}.
        WriteContent(path, fmt::format("{{say: Well then, call: [{}]}}", functions));
        return Converse(Assets::Load<talvenor::DialogNodeGraph>(path));
    }

    std::string Converse(std::shared_ptr<talvenor::DialogNodeGraph> graph) {
        std::string verdict;
        ConversationManager& conversation = *ConversationManager::instance();
        // The callbacks append instead of assigning, so a verdict given twice, or both verdicts,
        // shows in the result, as "agreedisagree" does below.
        conversation.PlayConversation(
            std::move(graph), [&] { verdict += "agree"; }, [&] { verdict += "disagree"; });
        RunSeconds(0.5);
        // These must be sampled before the first key press, because the end of the talk gives the
        // controls back.
        lockedDuringTalk = !player->control->canMove;
        controlsDuringTalk = IsOnScreen("Joystick") || IsOnScreen("Jump");
        // The limit of 20 presses makes a dialogue that never ends fail its test instead of
        // hanging it.
        for (int press = 0; press < 20 && conversation.IsPlaying(); ++press) {
            Input::KeyDown(Key::Enter);
            RunFrames();
            Input::KeyUp(Key::Enter);
            RunSeconds(0.2);
        }
        RunSeconds(0.5);
        return verdict;
    }

    static std::string OpenScreen() {
        const Ref<Kivro::View> view = Scene::Find<Kivro::View>();
        return view ? view->Name() : "";
    }

    bool lockedDuringTalk = false;
    bool controlsDuringTalk = false;

private:
    int _dialogs = 0;
};

TEST_F(ConversationTest, CallerAlwaysHearsWhetherThePlayerAgreed) {
    StartGame();
    const std::pair<std::string, std::string> cases[] = {
        {"EndTalkAgree", "agree"},
        {"EndTalkDisagree", "disagree"},
        {"FixLightHouse", "disagree"},  // An ending that forgot its verdict leaves things as they were.
        {"EndTalkAgree, EndTalkDisagree", "agreedisagree"},
    };
    for (const auto& [functions, verdict] : cases) {
        EXPECT_EQ(Converse(functions), verdict) << functions;
        EXPECT_TRUE(lockedDuringTalk);
        EXPECT_FALSE(controlsDuringTalk);
        EXPECT_TRUE(player->control->canMove);
        // The repair's scene, which that ending starts, holds the controls itself.
        if (functions != "FixLightHouse") {
            EXPECT_TRUE(IsOnScreen("Joystick") && IsOnScreen("Jump"));
        }
        EXPECT_FALSE(ConversationManager::instance()->IsPlaying());
    }
    // The type is spelled out because a bare nullptr would not choose between the two overloads. A
    // missing dialogue counts as a refusal.
    EXPECT_EQ(Converse(std::shared_ptr<talvenor::DialogNodeGraph>()), "disagree");
    EXPECT_TRUE(player->control->canMove);

    // Someone held by something else, at a boat's helm for instance, is still held after the talk.
    player->control->canMove = false;
    EXPECT_EQ(Converse("EndTalkAgree"), "agree");
    EXPECT_FALSE(player->control->canMove);
}

TEST_F(ConversationTest, LessonFunctionsOpenTheirShopAndPlayTheirChain) {
    // Each row holds the function, the name of the view it opens (empty for none) and the chain it
    // plays. The names can't be derived from each other: TutorialFishSell plays TutorialSellFish.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"TutorialFishSell", "FishMarket", "TutorialSellFish"},
        {"TutorialBuyBait", "TackleShop", "TutorialBuyBait"},
        {"TutorialEquipBait", "", "TutorialEquipBait"},
        {"TutorialBuyAndEquipBait", "TackleShop", "TutorialBuyBaitAndEquip"},
        {"TutorialBuyAndUseBoat", "BoatShop", "TutorialBuyAndEquipBoat"},
    };
    StartGame();
    for (const auto& [function, screen, chain] : cases) {
        Converse(function + ", EndTalkAgree");
        EXPECT_EQ(OpenScreen(), screen) << function;
        EXPECT_EQ(TutorialManager::instance()->LastChain()->idChain, chain);
        // OpenScreen reports whichever view it finds, so one left open could be taken for the next
        // row's shop.
        if (const Ref<Kivro::View> view = Scene::Find<Kivro::View>()) view->Close();
        RunSeconds(1);
    }

    // With the tutorial manager gone, the lesson opens no shop, yet the talk still ends with its
    // verdict.
    TutorialManager::instance()->GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(Converse("TutorialFishSell, EndTalkAgree"), "agree");
    EXPECT_EQ(OpenScreen(), "");
}

TEST_F(ConversationTest, SceneFunctionsStartTheRepairAndTheLeap) {
    StartGame();
    const Ref<Mission_1_15_CutsceneShark> shark = MissionTargetObjectManager::instance()->MissionShark();
    ASSERT_TRUE(shark);
    Converse("CutsceneShark, EndTalkAgree");
    EXPECT_TRUE(shark->IsPlaying());
    RunSeconds(15);

    // Without this check, a key left from before would let the one after the talk pass for
    // nothing.
    EXPECT_FALSE(Preferences::Has(LightHouseObject::_lighthouse));
    Converse("FixLightHouse, EndTalkAgree");
    EXPECT_TRUE(Preferences::Has(LightHouseObject::_lighthouse));
    EXPECT_TRUE(MissionTargetObjectManager::instance()->LightHouse()->IsScenePlaying());
}

}  // namespace
