/*
 * Simulates fingers, the mouse, the wheel and keys and checks which control responds and with
 * which events. A recording pad spells out the order of pointer events, while buttons append their
 * names to a shared string of clicks. Tests place controls on a canvas of 1920 by 1080 units, send
 * input and compare the record. Both records accumulate, but the pad's is emptied when read,
 * whereas the clicks keep growing through a test. Several tests change or cover a control during a
 * press, because a press must end exactly once and with the control it began on.
 */
#include "host/scene/Application.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Inspection.h"
#include "host/ui/InstantDrag.h"
#include "host/ui/Joystick.h"
#include "host/ui/KeyBinding.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/UiTest.h"

using namespace host;

namespace {

// Writes down what it hears.
class Pad : public Component, public PressHandler, public DragHandler, public HoverHandler {
public:
    // Empties the record as it returns it, so each check covers just the events since the last
    // one.
    std::string Take() { return std::exchange(_heard, {}); }

    void OnPointerDown(const PointerEvent&) override { _heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { _heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { _heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { _heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { _heard += "exit "; }
    void OnDragBegin(const PointerEvent&) override { _heard += "begin "; }
    // The movement since the previous drag event, not since the press.
    void OnDrag(const PointerEvent& event) override { _heard += fmt::format("drag{} ", event.delta.x); }
    void OnDragEnd(const PointerEvent&) override { _heard += "end "; }

private:
    std::string _heard;
};

class PointerTest : public UiTest {
protected:
    static constexpr Vec2 kMiddle{960, 540};

    // In the middle of the screen. Fingers meet a child, so events have to bubble.
    Pad& AddPad() {
        return Add(R"(
            rect: {size: 200}
            components: {KeyBinding: {keys: [F, 1]}}
            children: [{name: Face, rect: {anchor: Fill}, components: {Image: {}}}]
        )")
            .GetObject()
            .AddComponent<Pad>();
    }

    Button& AddButton(const std::string& name, Vec2 at = {}, Ref<Transform> parent = {}) {
        // All buttons share the Space key, so key tests can tell which of several candidates is
        // chosen.
        SceneObject& object = Spawn("{template: templates/ui/button.yaml, components: {KeyBinding: {keys: [Space]}}}",
                                    parent ? parent : canvas);
        object.SetName(name);
        Button& button = *object.GetComponent<Button>();
        button.GetRectTransform().SetAnchoredPosition(at);
        // The name is captured by copy because the callback outlives this call.
        button.onClick.Add(button, [this, name] { clicks += name; });
        return button;
    }

    ScrollView& AddList() {
        auto& list = Add<ScrollView>("{template: templates/ui/scroll-view.yaml, name: List}");
        for (int row = 0; row < 20; ++row) AddButton(std::to_string(row), {}, list.content);
        // The rows have to be laid out before a test can ask where they are.
        RunFrames();
        return list;
    }

    std::string clicks;
};

}  // namespace

TEST_F(PointerTest, TwoFingersWorkTwoControlsAtOnce) {
    auto& stick = Add<Joystick>("template: templates/ui/joystick.yaml");
    const Button& button = AddButton("A");
    Down(0, CenterOf(stick));
    Down(1, CenterOf(button));
    // Far beyond the reach of the stick, whose value therefore stops at 1.
    Move(0, CenterOf(stick) + Vec2(0, 600));
    Up(1);
    EXPECT_EQ(clicks, "A");
    EXPECT_FLOAT_EQ(stick.Vertical(), 1);

    Down(1, CenterOf(stick) - Vec2(100, 0));
    Up(1);
    EXPECT_FLOAT_EQ(stick.Vertical(), 1) << "a second finger must not take the stick";
    stick.CancelTouch();
    // Finger 0 is still down, but after the cancel its movement no longer counts.
    Move(0, CenterOf(stick) + Vec2(300, 0));
    EXPECT_EQ(stick.Horizontal(), 0);
}

TEST_F(PointerTest, ADragBeginsAfterAThresholdUnlessThatIsWaived) {
    Pad& pad = AddPad();
    Move(Input::kMouseFinger, kMiddle);
    // A mouse that merely hovers is not reported. Its enter event comes with the press.
    EXPECT_EQ(pad.Take(), "");
    Down(Input::kMouseFinger, kMiddle);
    // A move of 5 stays under the threshold. The first drag event then reports the full 50,
    // including these 5.
    Move(Input::kMouseFinger, kMiddle + Vec2(5, 0));
    EXPECT_EQ(pad.Take(), "enter down ");
    Move(Input::kMouseFinger, kMiddle + Vec2(50, 0));
    RunFrames(3);
    Move(Input::kMouseFinger, kMiddle + Vec2(250, 0));
    Up(Input::kMouseFinger);
    // Three still frames give a single drag0, which tells that the finger has come to rest. The
    // pad reaches 100 from its middle, so 250 is an exit, yet the drag goes on. A dragged press
    // ends without a click.
    EXPECT_EQ(pad.Take(), "begin drag50 drag0 exit drag200 drag0 up end ");

    pad.GetObject().AddComponent<InstantDrag>();
    Tap(kMiddle);
    // With the threshold waived the drag begins on the press itself, and a still finger clicks
    // nevertheless.
    EXPECT_EQ(pad.Take(), "enter down begin up click end exit ");
}

TEST_F(PointerTest, AnInterruptedPressEndsOnceAndIsNoClick) {
    Pad& pad = AddPad();
    pad.GetObject().AddComponent<InstantDrag>();
    // Called with true to interrupt and with false to undo it.
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { pad.GetObject().SetActive(!on); },
        [](bool on) { Application::SetPaused(on); },
        [](bool on) { Application::SetFocus(!on); },
    };
    for (const auto& interrupt : interruptions) {
        Down(0, kMiddle);
        pad.Take();
        interrupt(true);
        RunFrames(2);
        EXPECT_EQ(pad.Take(), "up end exit ");
        interrupt(false);
        Up(0);
        // Lifting the finger afterwards may pass over the pad again but must not bring a second up
        // or a click.
        EXPECT_THAT(pad.Take(), testing::AnyOf("", "enter exit "));
    }

    Down(0, kMiddle);
    pad.GetObject().Destroy();
    RunFrames(2);
    // Placed under a finger that is still down. The press began on another control, so its release
    // must not click this one.
    AddButton("Below");
    Up(0);
    EXPECT_EQ(clicks, "");
}

TEST_F(PointerTest, GroupsAndSortOrdersDecideWhoIsClicked) {
    AddButton("Back");
    auto& group = AddButton("Front").GetObject().AddComponent<CanvasGroup>();
    Tap(kMiddle);
    // A group that is not interactable still blocks, so the second tap reaches nobody. Once it
    // stops blocking, the third falls through to the button behind.
    group.SetInteractable(false);
    Tap(kMiddle);
    group.SetBlocksPointer(false);
    Tap(kMiddle);
    EXPECT_EQ(clicks, "FrontBack");

    // Added last, but on a canvas with a lower sort order, so it lies behind.
    AddButton("Under", {},
              Spawn("{template: templates/ui/canvas.yaml, components: {Canvas: {sortOrder: -1}}}").GetTransform());
    Tap(kMiddle);
    EXPECT_EQ(clicks, "FrontBackBack");
}

TEST_F(PointerTest, AKeyPressesTheFrontControlThatAFingerCould) {
    Button& back = AddButton("Back", {-400, 0});
    Button& front = AddButton("Front", {400, 0});
    const Joystick& stick = Add<Joystick>("template: templates/ui/joystick.yaml");
    Input::KeyDown(Key::A);
    // Both buttons listen to Space and do not overlap. The one added later counts as the front and
    // gets the key until it is no longer interactable.
    Type(Key::Space);
    front.SetInteractable(false);
    Type(Key::Space);
    EXPECT_EQ(clicks, "FrontBack");
    EXPECT_EQ(stick.Horizontal(), -1);

    Input::KeyDown(Key::Space);
    RunFrames();
    back.GetRectTransform().SetAnchoredPosition({0, 400});
    Input::KeyUp(Key::Space);
    RunFrames();
    EXPECT_EQ(clicks, "FrontBackBack") << "the key follows a control that moves";

    // An image over the whole screen stops keys as it would a finger. The stick returns to 0
    // although A is still held.
    Add("{rect: {anchor: Fill}, components: {Image: {}}}");
    Type(Key::Space);
    EXPECT_EQ(clicks, "FrontBackBack");
    EXPECT_EQ(stick.Horizontal(), 0);
}

TEST_F(PointerTest, AHeldKeyIsOneDrag) {
    Pad& pad = AddPad();
    Input::KeyDown(Key::F);
    // The second key joins a press that is already under way. Its release ends nothing, since F
    // still holds the pad down.
    Type(Key::Digit1);
    EXPECT_EQ(pad.Take(), "enter down begin ");
    Input::KeyUp(Key::F);
    RunFrames();
    EXPECT_EQ(pad.Take(), "up click end exit ");

    Input::KeyDown(Key::F);
    RunFrames();
    Pad& cover = AddPad();
    RunFrames();
    // A control that appears on top does not take over a key that is already held.
    EXPECT_EQ(cover.Take(), "");
}

TEST_F(PointerTest, AKeyReachesAControlScrolledOutOfSightWhileItsStandInCanBeReached) {
    AddList();
    const Button& arrow = AddButton("Arrow", {-600, 0});
    KeyBinding& binding = *Find("List/Content/6").GetComponent<KeyBinding>();  // Cut off by the mask.
    // Replaces the Space binding, so this row and no other answers to the digit.
    binding.keys = {Key::Digit1};
    binding.standIn = arrow.GetRectTransform();
    Type(Key::Digit1);
    // No finger could reach the row itself, but the arrow standing in for it is free, so the key
    // clicks the row.
    EXPECT_EQ(clicks, "6");

    Add("{rect: {anchor: Fill}, components: {Image: {}}}");
    Type(Key::Digit1);
    EXPECT_EQ(clicks, "6") << "a covered stand-in lets no key through";
}

TEST_F(PointerTest, AListScrollsByItsButtonsWithoutClickingThemAndCoasts) {
    ScrollView& list = AddList();
    const Vec2 start = CenterOf(Find("List/Content/3"));
    Tap(start);
    Tap(CenterOf(Find("List/Content/6")));  // Cut off by the mask.
    EXPECT_EQ(clicks, "3");

    Down(0, start);
    // Small steps, as a finger would make. Together they move the content by the same 200.
    for (int step = 1; step <= 10; ++step) Move(0, start + Vec2(0, 20 * step));
    EXPECT_THAT(list.content->AnchoredPosition(), IsNear(Vec2(0, 200)));
    Up(0);
    RunSeconds(4);
    EXPECT_EQ(clicks, "3");
    // The content coasted on well past the 200 it was dragged, then came to a full stop. The
    // button under the finger was not clicked.
    EXPECT_GT(list.content->AnchoredPosition().y, 400);
    EXPECT_EQ(list.velocity, Vec2());
}

TEST_F(PointerTest, AListSpringsBackFromItsEndOrStopsThere) {
    ScrollView& list = AddList();
    for (const auto movement : {ScrollView::Movement::Elastic, ScrollView::Movement::Clamped}) {
        list.movement = movement;
        Down(0, kMiddle);
        // The list is at its top, position 1, and is pulled down further. Elastic goes past the
        // end while held, Clamped does not.
        Move(0, kMiddle - Vec2(0, 200));
        EXPECT_EQ(list.NormalizedPosition().y > 1.01f, movement == ScrollView::Movement::Elastic);
        Up(0);
        RunSeconds(2);
        EXPECT_NEAR(list.NormalizedPosition().y, 1, 1e-5f);
    }

    // More than enough to reach the other end, where the last row rests on the lower edge of the
    // view at 244. The upper edge is at 836, as far above the middle of the screen as the other is
    // below.
    Input::TurnWheel(-100, kMiddle);
    RunFrames();
    EXPECT_NEAR(Find("List/Content/19").ScreenRect().min.y, 244, 0.01f);
    list.SetNormalizedPosition(Axis::Vertical, 1);
    EXPECT_NEAR(Find("List/Content/0").ScreenRect().Max().y, 836, 0.01f);
}

TEST_F(PointerTest, ASliderFollowsAFingerWithinItsLimits) {
    auto& slider = Add<Slider>("{template: templates/ui/slider.yaml, name: S, components: {Slider: {maxValue: 8}}}");
    Down(0, kMiddle + Vec2(105, 0));
    // The track is 420 long, so 105 right of its middle is three quarters of the way: 0.75 * 8 =
    // 6, with a fill of 315.
    EXPECT_FLOAT_EQ(slider.GetValue(), 6);
    EXPECT_FLOAT_EQ(Find("S/Track/Fill").Size().x, 315);
    Move(0, {1900, 0});
    EXPECT_FLOAT_EQ(slider.GetValue(), 8);
    slider.SetMaxValue(2);
    // Lowering the maximum pulls the value down with it.
    EXPECT_FLOAT_EQ(slider.GetValue(), 2);
}

TEST_F(PointerTest, ADropdownOpensOverLaterElementsAndReportsOnlyThePlayersChoice) {
    auto& dropdown =
        Add<Dropdown>("{template: templates/ui/dropdown.yaml, name: D, components: {Dropdown: {options: [A, B, C]}}}");
    // Lies where the opened list will be and comes later on the canvas, so the list has to rise
    // above it.
    AddButton("Covered", {0, -220});
    std::vector<int> choices;
    dropdown.onValueChanged.Add(dropdown, [&](int index) { choices.push_back(index); });
    dropdown.SetValueSilently(2);

    Tap(kMiddle);
    // A tap outside closes the list without making a choice.
    Tap({10, 10});
    EXPECT_FALSE(Find("D/List").GetObject().IsActive());
    Tap(kMiddle);
    Tap(CenterOf(Find("D/List/Items/B")));
    // Neither the silent change to 2 nor the dismissed list was reported.
    EXPECT_THAT(choices, testing::ElementsAre(1));
    EXPECT_EQ(Find<Text>("D/Label").GetText(), "B");
    EXPECT_EQ(clicks, "");
}

TEST_F(PointerTest, InspectionTellsWhatIsSeenAndWhatATouchWouldReach) {
    AddButton("Covered");
    Add("{name: Cover, rect: {size: 50}, components: {Image: {}}}");
    AddButton("Free", {400, 0}).GetComponentInChildren<Text>()->SetText("<b>Buy</b>");
    AddButton("Locked", {-400, 0}).SetInteractable(false);
    AddButton("Faded", {0, 300}).GetObject().AddComponent<CanvasGroup>().SetAlpha(0);
    AddButton("Outside", {0, 3000});

    std::vector<std::string> seen;
    for (const VisibleElement& element : InspectCanvas()) {
        // Written as the path below the canvas, then the text, then a plus if a touch would reach
        // the element.
        seen.push_back(element.path.substr(canvas->GetObject().Path().size()) + element.text +
                       (element.isClickable ? "+" : ""));
    }
    // Covered is seen, but Cover lies over its middle. Locked is seen and cannot be pressed. Faded
    // and Outside are absent, being fully transparent and off the screen. The label of Free gives
    // its text without the tags.
    EXPECT_THAT(seen, testing::ElementsAre("/Covered", "/Covered/Label", "/Cover", "/Free+", "/Free/LabelBuy+",
                                           "/Locked", "/Locked/Label"));
}
