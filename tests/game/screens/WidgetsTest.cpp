/*
 * Tests single widgets in small scenes built from inline YAML, without starting the game. Most
 * tests add one component, send it fingers or calls, let some frames or seconds pass and then
 * compare its state. Callbacks made by Note write words into heard, so the order in which events
 * arrive can be compared as a list.
 */
#include "game/data/FactorySFX.h"
#include "game/missions/MissionList.h"
#include "game/screens/CustomGUIOutline.h"
#include "game/screens/MainScreen.h"
#include "game/screens/TabBar.h"
#include "game/screens/UIGameBase.h"
#include "game/screens/UINotificationText.h"
#include "game/screens/UIPointerClick.h"
#include "game/screens/UIPointerDrag.h"
#include "game/screens/UIPointerEnter.h"
#include "host/audio/SoundSource.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Text.h"
#include "host/ui/UiTest.h"

using namespace host;
using namespace Game;
using testing::ElementsAre;

namespace {

class WidgetsTest : public UiTest {
protected:
    // The word is captured by value and outlives the call, while heard is reached through the
    // fixture.
    auto Note(std::string word) {
        return [this, word] { heard.push_back(word); };
    }

    UIGameBase& AddPanel(const std::string& background) {
        // Content and the dimming image both start inactive, and Dim starts fully transparent, so
        // whatever shows later was brought up by the panel. Passing "null" as the background makes
        // a panel without a dimming image.
        return Add<UIGameBase>(
            "{name: Panel, rect: {}, components: {CanvasGroup: {}, UIGameBase: {canvasGroup: ., content: Content, "
            "imageBackground: " +
            background + R"(}},
            children: [{name: Dim, active: false, rect: {}, components: {Image: {color: '#00000000'}}},
                       {name: Content, active: false, template: templates/ui/button.yaml}]})");
    }

    std::vector<std::string> heard;
};

TEST_F(WidgetsTest, RelaysReportAFingerFromTouchToLift) {
    auto& drag = Add<UIPointerDrag>(
        "{rect: {}, components: {Image: {}, UIPointerClick: {}, UIPointerDrag: {}, UIPointerEnter: {}}}");
    Vec2 dragged;
    drag.GetComponent<UIPointerEnter>()->eventEnter.Add(drag, Note("enter"));
    drag.GetComponent<UIPointerEnter>()->eventExit.Add(drag, Note("exit"));
    drag.GetComponent<UIPointerClick>()->eventDown.Add(drag, Note("down"));
    drag.GetComponent<UIPointerClick>()->eventUp.Add(drag, Note("up"));
    drag.eventTouch.Add(drag, Note("touch"));
    drag.eventDragBegin.Add(drag, Note("begin"));
    drag.eventDrag.Add(drag, [&](const PointerEvent& pointer) { dragged = pointer.position; });
    drag.eventDragEnd.Add(drag, Note("end"));
    drag.eventTouchEnd.Add(drag, Note("lift"));

    Down(0, CenterOf(drag));
    // Taking the list with std::exchange empties it, so the next check sees just the events that
    // came after this one.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("enter", "down", "touch"));
    // The finger leaves the element with this move, which ends the hover and begins the drag at
    // once. Their relative order is left open, and the drag already reports the new position.
    Move(0, {100, 100});
    EXPECT_THAT(std::exchange(heard, {}), testing::UnorderedElementsAre("exit", "begin"));
    EXPECT_EQ(dragged, Vec2(100, 100));
    Up(0);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("up", "lift", "end"));
}

TEST_F(WidgetsTest, APressSoundsTheClickUnlessItsElementHasASoundOfItsOwn) {
    for (const auto& [fields, sound] :
         {std::pair("", FactorySFX::click()), {"sfxOverride: 'tables/sounds.yaml#jump'", FactorySFX::jump()}}) {
        // In a format string doubled braces stand for single ones, so the inner group becomes
        // "UIButtonSfx: {}" with the fields put between its braces.
        Down(0, CenterOf(Add(fmt::format("{{rect: {{}}, components: {{Image: {{}}, UIButtonSfx: {{{}}}}}}}", fields))));
        // This is checked while the finger is still down: the sound belongs to the press, not to
        // the release.
        EXPECT_EQ(Scene::Find<SoundSource>()->clip, sound->clip());
        Up(0);
        // Leaves the sound time to end before the second pass looks for a SoundSource.
        RunSeconds(2);
    }
}

TEST_F(WidgetsTest, AScrollViewSettlesOnAStepOnlyOnceTheFingerHasLifted) {
    auto& scroll = Add<ScrollView>(R"(
        rect: {size: [400, 200]}
        components:
          Image: {}
          ScrollView: {content: Content, horizontal: true, vertical: false}
          ScrollSnap: {scrollRect: ., content: Content}
        children: [{name: Content, rect: {anchor: Left, size: [4000, 200]}}])");
    RunFrames(2);
    // The expected values fit steps of 135. -202.5 lies halfway between -135 and -270, -337.5
    // halfway between -270 and -405, and both go to -270, the even step. From -2000 the way leads
    // to -1485, and after 0.3 seconds 405 units of it are done, hence -1595.
    for (const auto& [from, to] :
         {std::pair(-202.5f, -270.0f), {-337.5f, -270.0f}, {-60.0f, 0.0f}, {-2000.0f, -1595.0f}}) {
        scroll.content->SetAnchoredPosition({from, 0});
        RunSeconds(0.3);
        EXPECT_FLOAT_EQ(scroll.content->AnchoredPosition().x, to);
    }

    // The finger drags to the right by 150 in two moves, taking the content from about -1595 to
    // beyond -1500.
    Down(0, {900, 540});
    Move(0, {950, 540});
    Move(0, {1050, 540});
    const float held = scroll.content->AnchoredPosition().x;
    EXPECT_GT(held, -1500);
    // Nothing may pull at the content while a finger holds it, although it rests between two
    // steps.
    RunSeconds(0.3);
    EXPECT_EQ(scroll.content->AnchoredPosition().x, held);
    Up(0);
    // Inertia is off while the content is being pulled to its step, as the two would move it
    // against each other, and it comes back on arrival at -1485, which is step 11.
    EXPECT_FALSE(scroll.inertia);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(scroll.content->AnchoredPosition().x, -1485);
    EXPECT_TRUE(scroll.inertia);
}

TEST_F(WidgetsTest, AScrollViewSettlesAtItsEndWhenTheLastStepLiesBeyondIt) {
    auto& scroll = Add<ScrollView>(R"(
        rect: {size: [400, 200]}
        components:
          Image: {}
          ScrollView: {content: Content, horizontal: true, vertical: false}
          ScrollSnap: {scrollRect: ., content: Content}
        children: [{name: Content, rect: {anchor: Left, size: [1550, 200]}}])");
    RunFrames(2);
    // The content can travel 1550 - 400 = 1150. The nearest step to -1150 is the ninth, at -1215,
    // which lies beyond that end, so the content has to rest at -1150.
    scroll.content->SetAnchoredPosition({-1150, 0});
    RunSeconds(1);
    EXPECT_FLOAT_EQ(scroll.content->AnchoredPosition().x, -1150);
    // The jump back to the start lands on a step. A pull towards the old place that had not ended
    // would drag the content away again.
    scroll.SetNormalizedPosition(Axis::Horizontal, 0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(scroll.content->AnchoredPosition().x, 0) << "no snap goes on pulling";
}

TEST_F(WidgetsTest, AnOutlineLiesBehindItsGraphicAndTheGlintWrapsRoundAQuad) {
    const UiMesh& mesh = Add<Graphic>(
                             "{rect: {}, components: {Image: {}, CustomGUIOutline: {effectColor: '#000000', "
                             "glintEffect: true, glintWidth: 1, glintColor: '#FF0000'}}}")
                             .GetMesh();
    // Nine quads of six vertices: eight copies for the outline come first and the graphic itself
    // last, since what comes later in a mesh is drawn on top. The indexing below relies on this
    // count, hence the ASSERT.
    ASSERT_EQ(mesh.size(), 9u * 6);
    const auto own = mesh.end() - 6;
    EXPECT_EQ(mesh[0].position - own->position, Vec2(3, 3));
    EXPECT_EQ(mesh[std::size_t{7} * 6].position - own->position, Vec2(0, -4.5f));
    EXPECT_EQ(mesh[0].color, kBlack);
    // The glint colours vertices 0 and 1 and, counting backwards past the start, vertex 5. The
    // other three keep the image's white.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(own[i].color.Hex(), i <= 1 || i == 5 ? "FF0000" : "FFFFFF") << i;
}

TEST_F(WidgetsTest, TabsMarkTheOpenOneAndShowOnlyItsPanel) {
    // There are three tabs but two panels. The third tab has neither a panel nor a "Selected"
    // mark, so opening it must cope with both missing.
    Add(R"({name: Shop, rect: {}, children: [
        {name: Tabs, rect: {size: [800, 100]}, components: {HorizontalLayout: {}, TabBar: {panels: [../A, ../B]}},
         children: [{name: First, template: templates/ui/tab.yaml}, {name: Second, template: templates/ui/tab.yaml},
                    {name: Unmarked, rect: {size: [250, 96]}, components: {Image: {}, Button: {}}}]},
        {name: A, rect: {}}, {name: B, rect: {}}]})");
    auto& tabs = Find<TabBar>("Shop/Tabs");
    // The bar hands over the index of the clicked tab and this listener opens it, so the test
    // makes the link itself.
    tabs.onClick.Add(tabs, [&tabs](size_t id) { tabs.Open(id); });
    const auto shown = [this](std::string_view path) { return Find(path).GetObject().IsActiveSelf(); };
    // The layout has to place the tabs before their centres can be tapped.
    RunFrames();

    Tap(CenterOf(Find("Shop/Tabs/Second")));
    EXPECT_TRUE(shown("Shop/Tabs/Second/Selected") && shown("Shop/B"));
    EXPECT_FALSE(shown("Shop/Tabs/First/Selected") || shown("Shop/A"));
    Tap(CenterOf(Find("Shop/Tabs/Unmarked")));
    EXPECT_FALSE(shown("Shop/Tabs/Second/Selected") || shown("Shop/A") || shown("Shop/B"));
}

TEST_F(WidgetsTest, APanelTakesFingersOnlyWhileItIsFullyShown) {
    UIGameBase& panel = AddPanel("Dim");
    auto& button = Find<Button>("Panel/Content");
    // InitButtonClick is expected to replace this listener: "old" does not turn up in heard.
    button.onClick.Add(button, Note("old"));
    panel.InitButtonClick(button, Note("click"));

    panel.TurnOnUI(Note("on"));
    EXPECT_EQ(button.GetTransform().LocalScale(), Vec3(0.7f, 0.7f, 1));
    // The panel is still growing from 0.7, so this tap is lost. The tap after 0.2 seconds is the
    // single "click" in the list, and the one right after TurnOffUI is lost as well.
    Tap(CenterOf(button));
    RunSeconds(0.2);
    EXPECT_EQ(Find<Graphic>("Panel/Dim").GetColor().a, 1);
    Tap(CenterOf(button));
    panel.TurnOffUI(Note("off"));
    Tap(CenterOf(button));
    RunSeconds(0.2);
    EXPECT_THAT(heard, ElementsAre("on", "click", "off"));
    EXPECT_FALSE(button.IsRunning() || Find<Graphic>("Panel/Dim").IsRunning());
}

TEST_F(WidgetsTest, APanelShownWhileItHidesStaysShown) {
    UIGameBase& panel = AddPanel("null");
    panel.TurnOffUI(Note("off"));
    RunSeconds(0.1);
    panel.TurnOnUI(Note("on"));
    // Looking at each frame catches a hide that was under way and switches Content off late, even
    // if it came back afterwards.
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        EXPECT_TRUE(Find("Panel/Content").GetObject().IsActive());
    }
    EXPECT_EQ(panel.GetComponent<CanvasGroup>()->Alpha(), 1);
    // The interrupted hide still has its callback run, and before that of the show.
    EXPECT_THAT(heard, ElementsAre("off", "on"));
}

TEST_F(WidgetsTest, TheMainScreenLinksTheListToAHintPanelThatEitherButtonCloses) {
    auto& screen = Add<MainScreen>(R"(
        name: Main
        rect: {}
        components: {MainScreen: {missonHintScreen: Hint}, MissionList: {missonOptionUIPrefab: templates/missions/row.yaml, posPutMissonUI: .}}
        children:
          - name: Hint
            rect: {}
            components: {CanvasGroup: {}, MissionHint: {canvasGroup: ., content: Card, btnExit: Card, btnExit2: Card/Close}}
            children:
              - name: Card
                template: templates/ui/button.yaml
                children: [{name: Close, template: templates/ui/button.yaml, rect: {at: [400, 0]}}])");
    // Called without a mission list, the method logs one error and returns, and the proper call
    // below still works afterwards.
    screen.InitMainScreen();
    EXPECT_EQ(CountLogged(LogLevel::Error, "Main null referece script"), 1);

    screen.InitMainScreen(screen.GetComponent<MissionList>());
    // The card and the cross on it are the two exits. Both passes open the panel anew, since the
    // one before has closed it.
    for (const char* button : {"Main/Hint/Card", "Main/Hint/Card/Close"}) {
        screen.GetComponent<MissionList>()->TurnOnMissOnHint();
        RunSeconds(0.3);
        EXPECT_TRUE(Find(button).IsRunning());
        Tap(CenterOf(Find(button)));
        RunSeconds(0.3);
        EXPECT_FALSE(Find(button).IsRunning());
    }
}

TEST_F(WidgetsTest, ALongToastWrapsInsideTheScreen) {
    UINotificationText::Push(fmt::format("{0}{0}{0}{0}", "The harbour is closed for the night. "));
    RunSeconds(0.5);
    const Rect box = RectTransform::Of(Scene::Find<UINotificationText>()->GetTransform().Child(0)).ScreenRect();
    EXPECT_LT(box.size.x, 1920);
    // The box is narrower than the screen, so 148 characters make it grow in height instead.
    EXPECT_GT(box.size.y, 150);
}

TEST_F(WidgetsTest, ANewToastReplacesTheOldOneAndRunsItsFullTimeInAPausedGame) {
    // With the time scale at 0 the toast can move only on unscaled time.
    Time::SetScale(0);
    UINotificationText::Push("first");
    const auto toast = Scene::Find<UINotificationText>();
    const auto& box = RectTransform::Of(toast->GetTransform().Child(0));
    const auto group = toast->GetComponent<CanvasGroup>();
    // anchorY is read through the component's serialized form. It holds fractions of the parent's
    // height, where the box starts and where it comes to rest.
    const Vec2 heights = FromValue<Vec2>(ToValue(*toast).At("anchorY")) * RectTransform::Of(*toast).Size().y;
    RunSeconds(1.2);

    // The first toast is 1.2 seconds into its run. The second must begin from nothing, with alpha,
    // scale and height reset, in the same component.
    UINotificationText::Push("second");
    EXPECT_EQ(toast->GetComponentInChildren<Text>()->GetText(), "second");
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(box.LocalScale(), Vec3(0));
    EXPECT_FLOAT_EQ(box.AnchoredPosition().y, heights[0]);
    RunSeconds(0.8);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_FLOAT_EQ(box.AnchoredPosition().y, heights[1]);
    // 0.8 + 0.95 = 1.75 seconds after the second push the toast still runs, and at 1.85 it has
    // ended. Its time is thus counted from its own push and not from the first.
    RunSeconds(0.95);
    EXPECT_TRUE(toast->IsRunning());
    RunSeconds(0.1);
    EXPECT_FALSE(toast->IsRunning());

    WriteContent("scenes/Next.yaml", "children: []");
    Scene::LoadNow("scenes/Next.yaml");
    UINotificationText::Push("third");
    // The toast outlives the change of scene and is used again. Once destroyed, it is made anew by
    // the next push.
    EXPECT_EQ(Scene::Find<UINotificationText>(), toast);
    toast->GetObject().DestroyNow();
    UINotificationText::Push("fourth");
    EXPECT_TRUE(Scene::Find<UINotificationText>());
}

}  // namespace
