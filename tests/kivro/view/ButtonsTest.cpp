/*
 * Plays through the components that sit on buttons and the screen edge, and through scene changes
 * behind a curtain, by tapping and moving fingers in a spawned canvas. ButtonsTest builds a button
 * from the shared template with the components a test names. SceneLoaderTest adds a project with
 * three scenes, one of them faulty, which has to be written before the canvas exists. Several
 * tests stop the game's time and wait in real seconds, so the animations they watch must not
 * depend on the time scale.
 */
#include "host/core/Screen.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Slider.h"
#include "host/ui/UiTest.h"
#include "kivro/view/SceneLoaderHelper.h"
#include "kivro/view/UIButtonOpenPopup.h"
#include "kivro/view/UIButtonOpenView.h"
#include "kivro/view/View.h"

using namespace host;
using namespace Kivro;

namespace {

class ButtonsTest : public UiTest {
protected:
    // The text goes between the braces of the component map, so it may list several components
    // separated by commas. T picks which part of the new object is returned.
    template <class T = RectTransform>
    T& AddButton(const std::string& component) {
        return Add<T>("{template: templates/ui/button.yaml, components: {" + component + "}}");
    }
};

class SceneLoaderTest : public ButtonsTest {
protected:
    void SetUp() override {
        // The project's file goes in before the canvas is spawned, so this stands in for UiTest's set-up.
        HostTest::SetUp();  // NOLINT(bugprone-parent-virtual-call)
        WriteContent("project.yaml", "{layers: [Default], scenes: [one.yaml, two.yaml, bad.yaml]}");
        canvas = Spawn("template: templates/ui/canvas.yaml").GetTransform();
        WriteContent("one.yaml", "children: [{name: One}]");
        WriteContent("two.yaml", "children: [{name: Two}]");
        // No component is called Nonsense, so this scene is listed and found but fails while it is
        // being built.
        WriteContent("bad.yaml", "children: [{name: Bad, components: {Nonsense: {}}}]");
    }

    static bool IsCurtainDown() { return bool(Scene::FindByName("Curtain")); }
};

TEST_F(ButtonsTest, ASecondClickWhileAScreenLoadsAnswersNoScreen) {
    WriteContent("screen.yaml", "{rect: {}, components: {View: {}}}");
    auto& opener = AddButton<UIButtonOpenView>("UIButtonOpenView: {view: screen.yaml}");
    std::vector<bool> answers;
    opener.eventViewOpened.Add(opener, [&](Ref<View> view) { answers.push_back(bool(view)); });
    opener.Button()->onClick.Raise();
    // The first click is still loading, so this one is answered at once with no view. That is why
    // false comes before true in the list.
    opener.Button()->onClick.Raise();
    // Switching the button off does not call off the load: the first click still gets its view.
    opener.GetObject().SetActive(false);
    RunFrames(2);
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST_F(ButtonsTest, ButtonsOpenTheirPopupsAndAddresses) {
    WriteContent("popup.yaml", "{rect: {}, components: {Popup: {}}}");
    auto& opener = AddButton<UIButtonOpenPopup>(
        "UIButtonOpenPopup: {popup: popup.yaml}, UIButtonOpenURL: {strURL: 'https://example.org'}");
    Ref<Popup> opened;
    opener.eventSpawnPopup.Add(opener, [&](Popup& popup) { opened = popup; });
    Tap(CenterOf(opener));
    EXPECT_EQ(opened->GetTransform().Parent(), canvas);
    // One tap serves both components on the button, and the host logs the address it opens.
    EXPECT_EQ(CountLogged(LogLevel::Info, "https://example.org"), 1);
}

TEST_F(ButtonsTest, AnElementIsSmallOnlyWhileAFingerPressesOnIt) {
    // The press has to animate while the game is paused too.
    Time::SetScale(0);
    RectTransform& button = AddButton("UIGraphicScale: {}");
    const auto settledScale = [&] {
        RunSeconds(0.12);
        return button.LocalScale().x;
    };
    Down(0, CenterOf(button));
    EXPECT_FLOAT_EQ(settledScale(), 0.9f);
    Move(0, {10, 10});
    EXPECT_FLOAT_EQ(settledScale(), 1);
    Move(0, CenterOf(button));
    EXPECT_FLOAT_EQ(settledScale(), 0.9f);
    Up(0);
    EXPECT_FLOAT_EQ(settledScale(), 1);

    Down(0, CenterOf(button));
    EXPECT_FLOAT_EQ(settledScale(), 0.9f);
    button.GetObject().SetActive(false);
    // Nothing runs between switching off and this check, so the scale must jump back without an
    // animation; otherwise the button would come back small.
    EXPECT_EQ(button.LocalScale(), Vec3(1));
}

TEST_F(ButtonsTest, ASafeAreaFitsTheChosenAxesAndFollowsChangesOnlyIfAsked) {
    Screen::Resize({1000, 2000}, Rect{{50, 100}, {900, 1800}});
    const auto& fixed = Add("{rect: {anchor: Fill}, components: {UISafeArea: {conformY: false}}}");
    const auto& following = Add("{rect: {anchor: Fill}, components: {UISafeArea: {refreshOnUpdate: true}}}");
    Screen::Resize({2000, 1000}, Rect{{200, 100}, {1800, 900}});
    RunFrames(2);
    // The fixed one keeps the shares of the first screen: 50 of 1000 pixels on the left and 900 of
    // 1000 in width become 100 and 1800 of 2000. Its height stays full because conformY is off.
    EXPECT_THAT(fixed.ScreenRect(), IsRect(100, 0, 1800, 1000));
    EXPECT_THAT(following.ScreenRect(), IsRect(200, 100, 1800, 900));
}

TEST_F(SceneLoaderTest, TheSceneChangesBehindTheCurtainWhileTheBarFills) {
    Time::SetScale(0);
    Tap(CenterOf(AddButton("UIButtonLoadScene: {sceneIndex: 1}")));
    // Ignored because a load is already running; scene two, at index 1 counted from 0, becomes
    // active below.
    SceneLoaderHelper::Load("one");
    const auto bar = SceneLoader::Instance()->GetComponentInChildren<Slider>();
    std::vector<float> progress;
    bar->onValueChanged.Add(*bar, [&](float value) { progress.push_back(value); });
    RunSeconds(0.15);
    EXPECT_NEAR(Scene::FindByName("Curtain")->GetComponent<CanvasGroup>()->Alpha(), 0.5, 0.1);
    RunSeconds(0.1);
    // The old scene, and the canvas with it, has to stay until the curtain covers it completely.
    EXPECT_TRUE(canvas);

    ASSERT_TRUE(RunUntil([&] { return !canvas; }));
    EXPECT_EQ(Scene::Active().name, "two");
    RunFrames();
    // Loading accounts for the first 0.7 of the bar, and the rest fills after the scene has
    // changed.
    EXPECT_NEAR(bar->GetValue(), 0.7, 0.02);
    RunSeconds(0.3);
    EXPECT_NEAR(bar->GetValue(), 0.85, 0.05);
    ASSERT_TRUE(RunUntil([] { return !IsCurtainDown(); }, 1));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);

    RunFrames(2);
    const Ref<SceneObject> before = Scene::FindByName("Two");
    SceneLoaderHelper::Reload();
    RunSeconds(2);
    // The new object has the same name as the old one, so the old reference must have gone empty
    // to prove that the scene was really loaded again.
    EXPECT_TRUE(!before && Scene::FindByName("Two"));
}

TEST_F(SceneLoaderTest, AMissingOrFaultySceneLeavesTheGameUncoveredAndTheLoaderFree) {
    SceneLoaderHelper::Load("nowhere");
    // An unknown name is turned down before the curtain moves, so no time has to pass here.
    EXPECT_FALSE(IsCurtainDown());
    EXPECT_EQ(CountLogged(LogLevel::Error, "nowhere"), 1);

    SceneLoaderHelper::Load("bad");
    RunSeconds(1);
    EXPECT_EQ(TakeCaughtErrors(), 1);
    EXPECT_FALSE(IsCurtainDown());

    // Works only if the failed load has released the loader; otherwise this request would be
    // ignored like the second one in the test above.
    SceneLoaderHelper::Load("one");
    RunSeconds(1);
    EXPECT_EQ(Scene::Active().name, "one");
}

}  // namespace
