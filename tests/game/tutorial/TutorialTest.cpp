/*
 * Plays tutorial chains in the running game and checks how a step finds its button, leaves a hole
 * over it, ends and cleans up. Most tests write a chain with Chain, register a target under an id
 * with AddTarget, start with Play and wait with Settle before they touch anything. Two counters
 * tell the outcomes apart: completions rises with the completion event, callbacks with the
 * callback given to Play, which also runs when a chain is given up. The later tests check the
 * panels around the hole at several window sizes and the chains shipped with the game.
 */
#include <fstream>
#include <set>

#include "game/data/Events.h"
#include "game/fishing/FishingController.h"
#include "game/screens/MainGUI.h"
#include "game/screens/ProgressionManager.h"
#include "game/tutorial/DataTutorial.h"
#include "game/tutorial/IDButton.h"
#include "game/tutorial/IDButtonManager.h"
#include "game/tutorial/TutorialChain.h"
#include "game/tutorial/TutorialManager.h"
#include "host/content/Assets.h"
#include "host/content/Localization.h"
#include "host/core/Screen.h"
#include "host/core/TypeName.h"
#include "host/input/Input.h"
#include "host/ui/Button.h"
#include "host/ui/Inspection.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Text.h"
#include "kivro/view/View.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

constexpr int kFinger = 3;
// Neither id is registered by the game scene on its own.
constexpr const char* kButtonId = "ShopBuyFirstBoat";
constexpr const char* kImageId = "SellFish";
constexpr float kPixelSlack = 1;

bool IsTutorial(const VisibleElement& element) {
    // The closing slash leaves the root object itself out and matches what lies below it, such as
    // the panels and the bubble.
    return element.path.starts_with("/Tutorial/");
}

class TutorialTest : public GameTest {
protected:
    void SetUp() override {
        // The base fixture comes first, then the game, since the manager is fetched from the
        // running game.
        GameTest::SetUp();
        StartGame();
        tutorial = TutorialManager::instance();
        Kivro::StaticBus<Event_Tutorial_Complete>::Subscribe(tutorial->GetObject(), [this] { ++completions; });
    }

    std::shared_ptr<TutorialChain> Chain(const std::string& steps, const std::string& name = "Lesson") {
        // The steps are YAML list items that go under the "steps" key. The file's name serves as
        // the chain's id as well, so CheckTutorialDone is asked for the name given here.
        WriteContent(fmt::format("tutorials/{}.yaml", name), "steps:\n" + steps);
        return Assets::Load<TutorialChain>(fmt::format("tutorials/{}.yaml", name));
    }

    // A target in the middle of the HUD: a button, or a bare image.
    RectTransform& AddTarget(const char* id, bool isButton, Vec2 at = {0, 0}) {
        // The Button part is an argument and not part of the format string, so its braces are
        // single. Without it the target is an image that can be pressed but has no click event.
        SceneObject& target =
            Spawn(fmt::format("{{name: Target{}, rect: {{at: [{}, {}], size: [220, 120]}}, components: "
                              "{{Image: {{color: '#FF6B57'}}{}}}}}",
                              id, at.x, at.y, isButton ? ", Button: {}" : ""),
                  Scene::FindByPath("/HUD")->GetTransform());
        Register(id, target.GetTransform());
        return RectTransform::Of(target.GetTransform());
    }
    static void Register(const char* id, Transform& target) {
        IDButtonManager::instance()->CreateIDButtonAttach(
            Assets::Load<IDButton>(fmt::format("tutorials/buttons.yaml#{}", id)), target);
    }

    void Play(std::shared_ptr<TutorialChain> chain) {
        // Counts apart from the completion event: a chain given up adds to callbacks and not to
        // completions.
        tutorial->PlayTutorial(std::move(chain), [this] { ++callbacks; });
    }
    // Long enough for the step to find its button and for the panels to close in.
    void Settle() { RunSeconds(0.4); }

    void Press(const RectTransform& target) {
        // The centre is worked out at the time of the press, so a target that has moved since is
        // still hit. Release lifts the same finger wherever it is.
        Input::FingerDown(kFinger, target.ScreenRect().Center());
        RunFrames();
    }
    void Release() {
        Input::FingerUp(kFinger);
        RunFrames();
    }
    void Click(const RectTransform& target) {
        Press(target);
        Release();
    }

    Ref<TutorialManager> tutorial;
    int completions = 0;
    int callbacks = 0;
};

const std::string kTwoClicks = R"(
  - {tutorialText: First, idPosClick: tutorials/buttons.yaml#ShopBuyFirstBoat}
  - {tutorialText: Second, idPosClick: tutorials/buttons.yaml#ShopBuyFirstBoat}
)";

TEST_F(TutorialTest, ClickStepsRunOnTheButtonAndLeaveNoHookBehind) {
    RectTransform& target = AddTarget(kButtonId, true);
    int ownClicks = 0;
    // A listener of the button's own, to show that the tutorial neither swallows its clicks nor
    // removes it.
    target.GetComponent<Button>()->onClick.Add(target, [&] { ++ownClicks; });
    Play(Chain(kTwoClicks));
    Settle();
    EXPECT_TRUE(IsShowing("First"));
    EXPECT_EQ(tutorial->OpenTarget().Get(), &target);

    Click(target);
    Settle();
    EXPECT_TRUE(IsShowing("Second"));
    // The callback belongs to the whole chain, so the end of the first of two steps doesn't run
    // it.
    EXPECT_EQ(callbacks, 0);
    Click(target);
    EXPECT_EQ(tutorial->CurrentStep(), nullptr);
    EXPECT_FALSE(IsShowing("Second"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(DataTutorial::CheckTutorialDone("Lesson"));
    EXPECT_EQ(ownClicks, 2);

    // The chain is saved as it ends, and its button no longer leads anywhere.
    std::ifstream file(DataFolder() / "Kivrolib" / FullTypeName<DataTutorial>(), std::ios::binary);
    // The saved file is read as raw bytes and searched for the chain's id, so the check doesn't
    // depend on the layout of the data.
    const std::string saved{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(saved.find("Lesson"), std::string::npos);
    // The button's own listener still hears this click, its third, while both counters stay at 1
    // because the chain has let go of it.
    Click(target);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ownClicks, 3);
}

// A chain on show goes on meanwhile, and its end calls its own callback alone.
TEST_F(TutorialTest, NothingToPlayOnlyRunsTheCallbackOnce) {
    RectTransform& target = AddTarget(kImageId, true);
    int shownEnds = 0;
    tutorial->PlayTutorial(Chain("  - {tutorialText: Shown, idPosClick: tutorials/buttons.yaml#SellFish}\n", "Shown"),
                           [&] { ++shownEnds; });
    Settle();
    DataTutorial::DoneTutorialChain("Done");
    // Three ways of having nothing to play: a chain already done, one without steps, and no chain
    // at all.
    const std::shared_ptr<TutorialChain> chains[] = {Chain(kTwoClicks, "Done"), Chain("  []\n", "Empty"), nullptr};
    for (const auto& chain : chains) {
        callbacks = 0;
        Play(chain);
        Settle();
        EXPECT_EQ(callbacks, 1) << (chain ? chain->idChain : "none");
        // The chain begun before the loop must stay on show through the three calls.
        EXPECT_TRUE(IsShowing("Shown"));
    }
    EXPECT_EQ(completions, 0);
    // An empty chain runs its callback but is not recorded as done, and it sends no completion
    // event.
    EXPECT_FALSE(DataTutorial::CheckTutorialDone("Empty"));

    Click(target);
    EXPECT_EQ(shownEnds, 1);
    // Still the 1 from the last pass of the loop: the end of the shown chain ran its own callback
    // and not this one.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TutorialTest, HoldStepNeedsItsWholeDurationInOnePress) {
    const RectTransform& target = AddTarget(kImageId, false);
    Play(Chain("  - {tutorialInteractType: Hold, idPosHold: tutorials/buttons.yaml#SellFish, durationHold: 0.5}\n"));
    Settle();
    // Two presses of 0.35 seconds add up to 0.7, more than the 0.5 asked for, yet neither is long
    // enough alone. The time must start again with each press.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Press(target);
        RunSeconds(0.35);
        Release();
        EXPECT_NE(tutorial->CurrentStep(), nullptr) << attempt;
    }
    Press(target);
    RunSeconds(0.6);
    // The step ends while the finger is still down, as soon as the duration is reached.
    EXPECT_EQ(completions, 1);
    Release();
}

TEST_F(TutorialTest, ClickAndHoldEndsWithTheReleaseOfAnyPress) {
    const RectTransform& target = AddTarget(kImageId, false);
    Play(Chain("  - {tutorialInteractType: ClickAndHold, idPosClickAndHold: tutorials/buttons.yaml#SellFish}\n"));
    Settle();
    Press(target);
    // However long the press, this kind of step waits for the finger to lift.
    RunSeconds(1.5);
    EXPECT_EQ(completions, 0);
    Release();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(callbacks, 1);

    // A button tells of its click alone, which is the release as well.
    const RectTransform& button = AddTarget(kButtonId, true, {300, 0});
    Play(Chain("  - {tutorialInteractType: ClickAndHold, idPosClickAndHold: tutorials/buttons.yaml#ShopBuyFirstBoat}\n",
               "OnAButton"));
    Settle();
    // The count is still 1 from the chain before: pressing a button doesn't end the step, its
    // click on release does.
    Press(button);
    EXPECT_EQ(completions, 1);
    Release();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(std::ranges::none_of(InspectCanvas(), IsTutorial));
}

TEST_F(TutorialTest, StepWaitsASecondForItsButtonAndThenGivesUp) {
    SceneObject& late = Spawn("{name: Late, rect: {size: 200}, components: {Image: {}, Button: {}}}",
                              Scene::FindByPath("/HUD")->GetTransform());
    Play(Chain("  - {tutorialText: Late, idPosClick: tutorials/buttons.yaml#ShopBuyFirstBoat}\n"));
    // The step starts with no button under its id. One registered after 0.4 seconds is within the
    // second it waits and is picked up.
    RunSeconds(0.4);
    Register(kButtonId, late.GetTransform());
    RunSeconds(0.5);
    EXPECT_EQ(tutorial->OpenTarget().Get(), &late.GetTransform());
    EXPECT_EQ(callbacks, 0);

    Play(Chain("  - {tutorialText: Never, idPosClick: tutorials/buttons.yaml#SellFish, resetItemList: true}\n",
               "Missing"));
    const Ref<ScrollView> itemBar =
        Scene::Find<MainGUI>()->GetTransform().FindDescendant("ItemBar")->GetObject().GetComponent<ScrollView>();
    RunSeconds(0.9);
    // 0.9 seconds have passed, so the step is still waiting. The zero also shows that the chain
    // replaced by this Play did not run its callback. Meanwhile resetItemList keeps the item bar's
    // scrolling switched off.
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(itemBar->IsEnabled());
    RunSeconds(0.3);
    // At 1.2 seconds the step has given up. The callback runs so that the caller can go on, but
    // the chain is neither completed nor recorded, so it can be played again.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(DataTutorial::CheckTutorialDone("Missing"));
    // Nothing is left to hold the fingers, nor the item bar.
    EXPECT_TRUE(std::ranges::none_of(InspectCanvas(), IsTutorial));
    // Giving up has to undo what the step switched off, or the bar would stay stuck.
    EXPECT_TRUE(itemBar->IsEnabled());
}

TEST_F(TutorialTest, StepWhoseButtonGoesIsGivenUpInsteadOfLockingTheScreen) {
    RectTransform& target = AddTarget(kButtonId, true);
    Play(Chain(kTwoClicks));
    Settle();
    // With the target gone, nothing in the hole could end the step while the panels still blocked
    // the rest of the screen. Two frames are enough for it to be given up.
    target.GetObject().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(tutorial->CurrentStep(), nullptr);
    EXPECT_TRUE(std::ranges::none_of(InspectCanvas(), IsTutorial));
    target.GetObject().SetActive(true);
    // Raised directly, the click would reach a hook left on the button, even though the step is
    // gone.
    target.GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(completions, 0);
}

TEST_F(TutorialTest, DragStepIsGivenUpInsteadOfLockingTheScreen) {
    AddTarget(kButtonId, true);
    Play(Chain("  - {tutorialInteractType: Drag, idPosClick: tutorials/buttons.yaml#ShopBuyFirstBoat}\n"));
    // The button is there, so there is nothing to wait for: a Drag step is given up at once, well
    // before the second allowed for a missing button.
    RunSeconds(0.1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(std::ranges::none_of(InspectCanvas(), IsTutorial));

    // So is a step on a target that cannot be pressed, being neither a button nor an image.
    SceneObject& bare = Spawn("{name: Bare, rect: {size: 200}}", Scene::FindByPath("/HUD")->GetTransform());
    Register(kImageId, bare.GetTransform());
    Play(Chain("  - {idPosClick: tutorials/buttons.yaml#SellFish}\n", "Bare"));
    Settle();
    // The second given-up chain brings the count from 1 to 2.
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(std::ranges::none_of(InspectCanvas(), IsTutorial));
}

// The first cast's lesson leads from the rod slot to the cast button, which is held and let go through its hole: the
// lesson ends with the release, and the cast is thrown.
TEST_F(TutorialTest, FirstCastLessonTakesTheRodOutAndCastsThroughTheHole) {
    GiveTheRod();
    ProgressionManager::instance()->InitProgressionStart();
    Play(Assets::Load<TutorialChain>("tutorials/TutorialTakeRod.yaml"));
    // The item bar opens first, and its slots register once it has.
    RunSeconds(1);
    ASSERT_TRUE(tutorial->OpenTarget());
    EXPECT_EQ(tutorial->OpenTarget()->GetObject().Name(), "Rod");
    // A click through the hole does what the slot does by itself: it puts the player into the
    // fishing state, and the lesson moves on to the cast button.
    Click(*tutorial->OpenTarget());
    EXPECT_EQ(player->state, Player::PlayerState::Fishing);
    Settle();
    ASSERT_TRUE(tutorial->OpenTarget());
    const RectTransform& cast = *tutorial->OpenTarget();
    EXPECT_EQ(cast.GetObject().Name(), "CastButton");
    Press(cast);
    // Holding the button ends neither the lesson nor the wait for the cast. Both assertions below
    // must hold until the release, which then brings about the two together.
    RunSeconds(0.6);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(player->fishing->isFishing());
    Release();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(player->fishing->isFishing());
    EXPECT_TRUE(std::ranges::none_of(InspectCanvas(), IsTutorial));
}

TEST_F(TutorialTest, StartingAChainTakesTheStepOnShowAway) {
    RectTransform& first = AddTarget(kButtonId, true, {-400, 0});
    RectTransform& second = AddTarget(kImageId, true, {400, 0});
    const auto other = Chain("  - {tutorialText: Other, idPosClick: tutorials/buttons.yaml#SellFish}\n", "Other");
    Play(Chain(kTwoClicks));
    Settle();
    // Adding 10 instead of 1 tells the callbacks apart: exactly 10 at the end means that the
    // callback of the chain taken away did not run.
    tutorial->PlayTutorial(other, [this] { callbacks += 10; });
    Settle();
    EXPECT_FALSE(IsShowing("First"));
    EXPECT_TRUE(IsShowing("Other"));
    // The first button is no longer part of a chain, so its click must not move the new one on.
    first.GetComponent<Button>()->onClick.Raise();
    EXPECT_TRUE(IsShowing("Other"));
    Click(second);
    EXPECT_EQ(callbacks, 10);
    EXPECT_TRUE(DataTutorial::CheckTutorialDone("Other"));
    EXPECT_FALSE(DataTutorial::CheckTutorialDone("Lesson"));
}

}  // namespace

namespace {

void ExpectRect(const RectTransform& rect, Vec2 min, Vec2 max, const std::string& what) {
    // Both corners are compared, so a panel of the right size in the wrong place fails as well.
    const Rect area = rect.ScreenRect();
    EXPECT_THAT(area.min, IsNear(min, kPixelSlack)) << what;
    EXPECT_THAT(area.Max(), IsNear(max, kPixelSlack)) << what;
}

RectTransform& Part(std::string_view name) {
    return RectTransform::Of(Scene::FindByPath(fmt::format("/Tutorial/{}", name))->GetTransform());
}

// The panels leave exactly the button's rectangle open, the hand's outline sits on it, and the bubble lies on the
// screen and off the button.
void ExpectHoleOn(const RectTransform& target, const std::string& what) {
    // Take a hole from (100, 200) to (300, 320) on a 1280x720 screen. Top then covers (0, 320) to
    // (1280, 720) and Down (0, 0) to (1280, 200), both at full width. Left and Right fill the
    // strip between them, from x 0 to 100 and from 300 to 1280, so the four meet without gaps or
    // overlaps.
    const Rect hole = target.ScreenRect();
    const Vec2 screen(Screen::Size());
    ExpectRect(Part("Top"), {0, hole.Max().y}, screen, what + " top");
    ExpectRect(Part("Down"), {0, 0}, {screen.x, hole.min.y}, what + " bottom");
    ExpectRect(Part("Left"), {0, hole.min.y}, {hole.min.x, hole.Max().y}, what + " left");
    ExpectRect(Part("Right"), {hole.Max().x, hole.min.y}, {screen.x, hole.Max().y}, what + " right");
    ExpectRect(Part("Hand/Zone"), hole.min, hole.Max(), what + " zone");
    const Rect bubble = Part("Bubble").ScreenRect();
    // The bubble keeps its size when cut to the screen only if no part of it hangs over an edge.
    EXPECT_THAT(bubble.Intersection({{}, screen}).size, IsNear(bubble.size, kPixelSlack)) << what << " bubble";
    EXPECT_TRUE(bubble.Intersection(hole).IsEmpty()) << what << " bubble";
}

// A finger in the hole reaches the button, while one anywhere else reaches nothing.
TEST_F(TutorialTest, HoleSitsOnItsButtonAtEveryAspectRatio) {
    constexpr Vec2i kSizes[] = {{1280, 720}, {1024, 768}, {2520, 1080}};
    for (const Vec2i& size : kSizes) {
        const std::string what = fmt::format("{}x{}", size.x, size.y);
        // The window is resized before the lesson starts, so the hole is placed afresh for each
        // size. The test below covers a resize during a step.
        Screen::Resize(size);
        RunFrames(2);
        tutorial->PlayTutorialEquipBait();
        Settle();
        const RectTransform& bag = *tutorial->OpenTarget();
        ASSERT_EQ(bag.GetObject().Name(), "Bag") << what;
        ExpectHoleOn(bag, what);

        // This finger lands on a panel beside the hole, so no view may open.
        Tap("Settings");
        EXPECT_FALSE(Scene::Find<Kivro::View>()) << what;
        Tap("Main/Bag");
        RunSeconds(0.5);
        EXPECT_TRUE(Scene::Find<Kivro::View>()) << what;
        // The click on the bag ends the first step but not the lesson, which has a further step
        // inside the screen.
        EXPECT_NE(tutorial->CurrentStep(), nullptr) << what;
        // The view and the lesson are both put away before the next size, so that the HUD is free
        // and the lesson begins at the bag again.
        Scene::Find<Kivro::View>()->Close();
        tutorial->CancelReelFishTutorial();
        RunSeconds(0.5);
    }
}

// A window that changes its size while a step is up takes the hole along to where its button now is.
TEST_F(TutorialTest, HoleFollowsItsButtonWhenTheWindowChangesSize) {
    tutorial->PlayTutorialEquipBait();
    Settle();
    // The same button is followed through both sizes without starting the lesson again. The
    // reference stays good because resizing moves the button and doesn't replace it.
    const RectTransform& bag = *tutorial->OpenTarget();
    for (const Vec2i& size : {Vec2i{2520, 1080}, Vec2i{1024, 768}}) {
        Screen::Resize(size);
        RunFrames(2);
        ExpectHoleOn(bag, fmt::format("{}x{}", size.x, size.y));
    }
}

}  // namespace

namespace {

// Each of the manager's entry points plays a chain of its own.
TEST_F(TutorialTest, EveryLessonOfTheManagerPlaysItsOwnChain) {
    // These are pointers to member functions, called on the manager in the loop below. A new
    // lesson method has to be added here to be covered.
    const auto plays = {&TutorialManager::PlayReelFishTutorial,
                        &TutorialManager::PlayTutorialFirstFishSellOnShop,
                        &TutorialManager::PlayTutorialFirstBuyBaitOnShop,
                        &TutorialManager::PlayTutorialEquipBait,
                        &TutorialManager::PlayTutorialBuyAndEquipBoat,
                        &TutorialManager::PlayTutorialBuyBaitAndEquipBait,
                        &TutorialManager::PlayTutorialUseBoat,
                        &TutorialManager::PlayTutorialActiveBuff};
    std::set<std::string> chains;
    for (const auto play : plays) {
        ((*tutorial).*play)();
        // No frame is run in between: the chain and its first step must be set by the time the
        // call returns.
        ASSERT_TRUE(tutorial->LastChain() && tutorial->CurrentStep());
        chains.insert(tutorial->LastChain()->idChain);
        tutorial->CancelReelFishTutorial();
    }
    // The set drops repeated ids, so two methods that play the same chain would make it smaller
    // than the list of methods.
    EXPECT_EQ(chains.size(), plays.size());
}

// Every shipped chain points only at buttons that screens enter in the registry, and says what to do in every language
// within its bubble.
TEST_F(TutorialTest, EveryShippedChainPointsAtKnownButtonsAndReadsInEveryLanguage) {
    const Value& buttons = Assets::ReadYaml("tutorials/buttons.yaml");
    Text& bubble = *At("/Tutorial/Bubble/Text").GetComponent<Text>();
    // No chain is playing here, so the bubble is switched on by hand to lay out the text that is
    // measured.
    At("/Tutorial/Bubble").SetActive(true);
    int chains = 0;
    for (const std::string& path : Assets::List("tutorials")) {
        // The folder also holds the list of button ids, which is not a chain.
        if (path == "tutorials/buttons.yaml") continue;
        const auto chain = Assets::Load<TutorialChain>(path);
        ++chains;
        ASSERT_FALSE(chain->steps.empty()) << path;
        for (const TutorialStep& step : chain->steps) {
            // The target is dereferenced in the next line, so a step without one has to stop the
            // test here.
            ASSERT_TRUE(step.Target()) << path;
            EXPECT_TRUE(buttons.Find(step.Target()->idString())) << path;
            std::set<std::string> texts;
            for (const std::string& language : Localization::Languages()) {
                Localization::SetCurrentLanguage(language);
                texts.insert(step.tutorialText.Text());
                bubble.SetText(step.tutorialText.Text());
                // The layout needs to catch up with the new text before the two sizes can be
                // compared.
                RunFrames(2);
                const Vec2 spill = bubble.TextSize() - RectTransform::Of(bubble).Size();
                EXPECT_LE(std::max(spill.x, spill.y), kPixelSlack) << path << ": " << bubble.GetText();
            }
            // Equal texts fall together in the set. With three languages and one text left as in
            // another, it would hold two entries and the check would fail.
            EXPECT_EQ(texts.size(), Localization::Languages().size()) << path;
        }
    }
    // Without a lower bound the test would pass on an empty folder, as the loop would have nothing
    // to check.
    EXPECT_GE(chains, 8);
}

}  // namespace
