/*
 * Follows screens through the container's stack: pushing, covering, closing, reopening, and the
 * transitions of their parts. Push writes a fresh screen file, pushes it and runs one frame, so
 * its caller gets a view that has only begun to open, while PushAndSettle waits until it is ready
 * for input. Record collects the names of a view's events in one list shared by all recorded
 * views, which lets a test check their order. DrawnViewTest renders offscreen as well, for the
 * test that looks at pixels.
 */
#include "host/render/Picture.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/UiTest.h"
#include "kivro/view/ViewContainer.h"
#include "kivro/view/ViewHelper.h"

using namespace host;
using namespace Kivro;
using testing::ElementsAre;

namespace {

class ViewTest : public UiTest {
protected:
    // Pushes a screen that has a green button in its middle, and answers it as it starts to open.
    Ref<View> Push(const std::string& fields = "", const std::string& part = "rect: {}") {
        // Counting starts at 1, and tests rely on it when they name Screen1 directly.
        const std::string path = fmt::format("screens/Screen{}.yaml", ++_screenCount);
        WriteContent(path, "{rect: {anchor: Fill}, components: {View: {" + fields +
                               "}}, children: [{name: Button, template: templates/ui/button.yaml}, {name: Part, " +
                               part + "}]}");
        const auto push = ViewHelper::PushAsync({path});
        RunFrames();
        return push.GetResult();
    }

    Ref<View> PushAndSettle(const std::string& fields = "") {
        const Ref<View> view = Push(fields);
        // Longer than the default opening, so the view is fully open afterwards.
        RunSeconds(0.4);
        return view;
    }

    void Record(View& view) {
        const std::pair<Event<>*, std::string> events[] = {
            {&view.onOpenStart(), "open"},  {&view.onOpenEnd(), "opened"}, {&view.onCloseStart(), "close"},
            {&view.onCloseEnd(), "closed"}, {&view.onShowStart(), "show"}, {&view.onShowEnd(), "shown"},
            {&view.onHideStart(), "hide"},  {&view.onHideEnd(), "hidden"}};
        // The name is copied into the handler because the array ends with this method, while the
        // events come later. Tying the handler to the view ends it with the view.
        for (const auto& [event, name] : events) event->Add(view, [this, name = name] { heard.push_back(name); });
    }

    static Ref<View> Top() { return ViewContainer::Instance()->GetTopView(); }

    std::vector<std::string> heard;

private:
    int _screenCount = 0;
};

class DrawnViewTest : public ViewTest {
    void Configure(EngineOptions& options) override {
        options.display = Display::Offscreen;
        options.size = {480, 270};
    }
};

TEST_F(ViewTest, AScreenOverAnotherHidesItUntilItHasClosedEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    const Ref<View> lower = Push("hideOnBlock: true");
    // Recording starts after the opening has begun, which is why "open" is absent from the
    // expected list.
    Record(*lower);
    EXPECT_FALSE(lower->interactable());
    RunSeconds(0.4);
    EXPECT_TRUE(lower->interactable());

    const Ref<View> upper = PushAndSettle();
    EXPECT_EQ(Top(), upper);
    EXPECT_FALSE(lower->GetObject().IsActive());

    const size_t loaded = Assets::LoadedCount();
    upper->Close();
    // The closing view leaves the stack at once, though its object lives on until the closing
    // animation ends.
    EXPECT_EQ(Top(), lower);
    EXPECT_FALSE(upper->interactable());
    // Covers two animations in a row: the upper screen closing, then the lower one showing again.
    RunSeconds(0.7);
    EXPECT_FALSE(upper);
    EXPECT_LT(Assets::LoadedCount(), loaded);
    EXPECT_TRUE(lower->GetObject().IsActive() && lower->interactable());
    EXPECT_THAT(heard, ElementsAre("opened", "hide", "hidden", "show", "shown"));
}

TEST_F(ViewTest, OnlyOnePushLoadsAtATimeAndAFailedOneLeavesTheStackUsable) {
    const Ref<View> first = PushAndSettle();
    WriteContent("screens/NoView.yaml", "rect: {}");
    for (const char* path : {"screens/Missing.yaml", "screens/NoView.yaml"}) {
        ViewHelper::PushAsync({path});
        // Refused while the other load is running: the answer is there immediately, is empty and
        // adds no error, so the count below stays at 1.
        EXPECT_FALSE(ViewHelper::PushAsync({"screens/Screen1.yaml"}).GetResult());
        RunFrames(2);
        EXPECT_EQ(TakeCaughtErrors(), 1);
    }
    EXPECT_TRUE(first->interactable());
    // The file without a View does load, so its object must have been removed again; just the
    // first screen remains.
    EXPECT_EQ(ViewContainer::Instance()->GetTransform().ChildCount(), 1);
    EXPECT_TRUE(Push());
}

TEST_F(ViewTest, ClosingACoveredScreenTwiceRemovesOnlyItselfAndDisturbsNoOther) {
    const Ref<View> bottom = PushAndSettle();
    const Ref<View> middle = PushAndSettle();
    const Ref<View> top = PushAndSettle("hideOnBlock: true");
    Record(*middle);
    Record(*top);
    middle->Close();
    RunSeconds(0.2);
    // This comes while the first closing is still running and must not start it over or raise its
    // events twice.
    middle->Close();
    RunSeconds(0.15);
    EXPECT_THAT(heard, ElementsAre("close", "closed"));
    EXPECT_EQ(Top(), top);
    // Removing the middle screen must not unlock the one below, since top still covers it.
    EXPECT_FALSE(bottom->interactable());

    top->Close();
    RunSeconds(0.4);
    EXPECT_EQ(Top(), bottom);
    EXPECT_TRUE(bottom->interactable());
}

TEST_F(ViewTest, AScreenCoveredWhileItOpensStaysLocked) {
    const Ref<View> lower = Push();
    PushAndSettle();
    // The lower screen finished opening while it was covered, and the end of an opening must not
    // unlock a view that is not on top.
    EXPECT_FALSE(lower->interactable());
}

TEST_F(ViewTest, OpeningDuringTheCloseCancelsItAndPutsTheScreenBackOnTheStack) {
    const Ref<View> view = PushAndSettle();
    Record(*view);
    view->Close();
    RunSeconds(0.1);
    view->Open();
    RunSeconds(1);
    // No "closed" arrives even after a second, so the old closing was really called off and cannot
    // destroy the reopened view later.
    EXPECT_THAT(heard, ElementsAre("close", "open", "opened"));
    EXPECT_EQ(Top(), view);
}

TEST_F(ViewTest, ACoveredScreenThatIsReopenedComesToTheFront) {
    const Ref<View> lower = PushAndSettle("extras: [ViewExtraBackground]");
    const Ref<View> upper = PushAndSettle();
    lower->Close();
    lower->Open();
    RunSeconds(1);
    EXPECT_TRUE(lower->interactable());
    EXPECT_FALSE(upper->interactable());
    // Index 0 puts the upper screen behind both the lower one and its background, which have to
    // move to the front together.
    EXPECT_EQ(upper->GetTransform().SiblingIndex(), 0);
}

TEST_F(ViewTest, WithoutDurationsAScreenOpensAndClosesAtOnce) {
    const Ref<View> view = Push("openDuration: 0, closeDuration: 0");
    // The single frame inside Push is enough, as a duration of 0 must not wait for an animation.
    EXPECT_TRUE(view->interactable());
    view->Close();
    EXPECT_TRUE(view->GetObject().IsBeingDestroyed());
}

TEST_F(ViewTest, ASceneChangeClosesEveryScreen) {
    const Ref<View> views[] = {PushAndSettle("hideOnBlock: true"), PushAndSettle("extras: [ViewExtraBackground]"),
                               Push()};
    WriteContent("scenes/Next.yaml", "children: []");
    Scene::LoadNow("scenes/Next.yaml");
    // The stack is empty at once, but the container outlives the scene and its views still play
    // their closing, so the first one exists until that is over.
    EXPECT_FALSE(Top());
    EXPECT_TRUE(views[0]);
    RunSeconds(0.4);
    // Zero children means the hidden screen, the background and the half-opened screen are gone
    // too.
    EXPECT_EQ(ViewContainer::Instance()->GetTransform().ChildCount(), 0);
}

TEST_F(ViewTest, PartsComeInAtTheirShareOfTheOpeningAndGoOutBackwards) {
    const Ref<View> view = Push("openDuration: 2, closeDuration: 4, transitionEntities: [Part]",
                                R"(rect: {at: [100, 0]}, components: {CanvasGroup: {},
        ViewTransitionEntity: {insertTime: 0.5, duration: 0.5, transitions: [ViewTransitionCanvasGroup, ViewTransitionTransformScale,
            {ViewTransitionTransformMove: {valueStart: [300, 0, 0]}},
            {ViewTransitionTransformRotate: {keepStart: true, keepEnd: false, valueEnd: [0, 0, 300]}}]}})");
    const auto& part = RectTransform::Of(*view->GetTransform().Find("Part"));
    // The share runs from 0, hidden, to 1, in place. At 0.5 the part stands at 300 - 100 = 200 and
    // is turned by 150 degrees. The margins of 6 and 9 are the same 0.03 applied to ranges of 200
    // and 300.
    const auto expectShare = [&](float share) {
        EXPECT_NEAR(part.GetComponent<CanvasGroup>()->Alpha(), share, 0.03);
        EXPECT_NEAR(part.LocalScale().x, share, 0.03);
        EXPECT_NEAR(part.AnchoredPosition().x, 300 - 200 * share, 6);
        // Compared as a difference of angles, since 300 degrees may be read back as -60.
        EXPECT_NEAR(DeltaAngle(part.LocalEulerAngles().z, 300 * share), 0, 9);
    };
    // Insert time and duration are shares of the two-second opening, so the part moves from second
    // 1 to second 2: not yet at 0.9, halfway at 1.5.
    RunSeconds(0.9);
    expectShare(0);
    RunSeconds(0.6);
    expectShare(0.5f);
    RunSeconds(1);
    expectShare(1);
    view->Close();
    RunSeconds(1.5);
    // Closing takes 4 seconds and runs backwards, so the part goes first, during seconds 0 to 2.
    // After 1.5 of them 0.25 is left.
    expectShare(0.25f);
}

TEST_F(ViewTest, OnlyThePartsThatAScreenListsPlayItsTransition) {
    const std::string part =
        "{name: Part, rect: {}, components: {CanvasGroup: {}, ViewTransitionEntity: {transitions: "
        "[ViewTransitionCanvasGroup]}}}";
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"{rect: {}, components: {View: {transitionEntities: [Part]}}, children: [" + part + "]}", "Part", true},
        {"{rect: {}, components: {View: {}}, children: [" + part + "]}", "Part", false},
        // What every shipped screen is made from.
        {"template: screens/screen.yaml", "Panel", true},
    };
    int count = 0;
    for (const auto& [screen, path, fades] : cases) {
        const std::string file = fmt::format("screens/Listed{}.yaml", ++count);
        WriteContent(file, screen);
        const auto push = ViewHelper::PushAsync({file});
        RunSeconds(0.15);
        const auto group = push.GetResult()->GetTransform().Find(path)->GetComponent<CanvasGroup>();
        // Halfway through the opening a listed part is still faint, while an unlisted one stands
        // at full alpha from the start.
        EXPECT_EQ(group->Alpha() < 0.99f, fades) << screen;
        RunSeconds(0.2);
        EXPECT_EQ(group->Alpha(), 1) << screen;
        push.GetResult()->Close();
        RunSeconds(0.4);
    }
}

TEST_F(ViewTest, AHiddenScreensBackgroundTakesNoClicksUntilItShowsAgain) {
    const Ref<View> lower = PushAndSettle("hideOnBlock: true, extras: [ViewExtraBackground]");
    const Ref<View> upper = PushAndSettle();
    Tap({10, 10});
    // The upper screen has no background of its own, so without the rule this tap would have
    // closed the hidden screen.
    EXPECT_FALSE(lower->IsClosed());
    upper->Close();
    RunSeconds(0.7);
    Tap({10, 10});
    // The same spot now does close it, which shows that the first tap was aimed at the background.
    EXPECT_TRUE(lower->IsClosed());
}

TEST_F(ViewTest, AScreenDestroyedWithoutClosingLeavesNothingBehind) {
    // Destroying the object skips the closing, so the stack entry and the separate background have
    // to be cleared without it.
    Push("extras: [ViewExtraBackground]")->GetObject().Destroy();
    RunSeconds(0.4);
    EXPECT_FALSE(Top());
    EXPECT_EQ(ViewContainer::Instance()->GetTransform().ChildCount(), 0);
}

TEST_F(DrawnViewTest, AScreenAndItsBackgroundCoverTheHudAndTakeItsFingers) {
    const Ref<View> view = PushAndSettle("extras: [ViewExtraBackground]");
    // Made later than the container, as the HUD of a later scene is.
    const auto hud = Spawn("{template: templates/ui/canvas.yaml, components: {Image: {color: '#FFFFFF'}, Button: {}}}")
                         .GetComponent<Button>();
    hud->onClick.Add(*hud, [&] { heard.emplace_back("hud"); });
    view->GetComponentInChildren<Button>()->onClick.Add(*view, [&] { heard.emplace_back("screen"); });
    RunFrames();

    EXPECT_EQ(view->GetTransform().Parent()->Child(0).Name(), "Screen1 Background");
    const Picture picture = engine->Capture();
    // The HUD is white, so red would be 1 here if the background did not cover it.
    EXPECT_NEAR(picture.At({10, 10}).r, 0.2, 0.02);
    EXPECT_EQ(picture.At({240, 131}).Hex(), "6CC551");

    Tap({240, 135});
    // This tap closes the screen through its background and must not reach the HUD button under
    // it.
    Tap({10, 10});
    RunSeconds(0.4);
    EXPECT_FALSE(view);
    EXPECT_EQ(engine->Capture().At({10, 10}).Hex(), "FFFFFF");
    Tap({10, 10});
    // The HUD is heard once, from the tap after the screen had gone, and not from the two taps
    // before.
    EXPECT_THAT(heard, ElementsAre("screen", "hud"));
}

}  // namespace
