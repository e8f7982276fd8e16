/*
 * Runs the shared game components in a simulated host: tests build small scenes from YAML text,
 * step frames or seconds, then read the public state that results. Events, pooling, sounds, a
 * switch button, popups, singletons, scene changes, a countdown and shake detection are tried
 * separately first, and the last test puts the placeable ones into one scene. Stored preferences,
 * template files and type registrations are put in place before the objects that read them.
 * Several components are reached through a static instance or a scene search, not through the
 * spawned object.
 */
#include "host/audio/SoundSource.h"
#include "host/input/Input.h"
#include "host/storage/Preferences.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "orvane/common/BasePopup.h"
#include "orvane/common/BtnOnOffSound.h"
#include "orvane/common/EventBehaviour.h"
#include "orvane/common/PoolManager.h"
#include "orvane/common/SceneManager.h"
#include "orvane/common/ShakeDetector.h"
#include "orvane/common/Singleton.h"
#include "orvane/common/SoundManager.h"
#include "orvane/common/TextCountDown.h"
#include "support/HostTest.h"

using namespace host;
using namespace OrvaneCommon;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct CatchEvent : BaseEvent {
    static constexpr EventAttribute kEvent{"catch", true};
    // Passing this lets the base fill in the message name and the log flag, so a fresh event
    // already carries "catch" and true from kEvent.
    CatchEvent() : BaseEvent(this) {}
    int weight = 0;
};

// Hears the catch event, and a named event with a number and a text.
class Angler : public EventBehaviour {
public:
    void OnCatch(const CatchEvent& event) { heard.push_back(fmt::format("catch {}", event.weight)); }
    // Arguments arrive in the order price, fish but are written fish first, so a push of 12 and
    // "eel" is heard as "sale eel 12".
    void OnSale(int price, std::string fish) { heard.push_back(fmt::format("sale {} {}", fish, price)); }

    std::vector<std::string> heard;

protected:
    std::vector<EventMethod> EventMethods() override {
        // The order counts: GetMembersWithAttribute returns the entries in this order, and the
        // test expects "sale" at index 1.
        return {Receive({"catch"}, &Angler::OnCatch), Receive({"sale"}, &Angler::OnSale)};
    }
};

TEST_F(HostTest, NamedEventsReachTheirReceiversUntilTheyGo) {
    EventManager::Init<CatchEvent>();
    EXPECT_TRUE(EventManager::eventMap.contains("catch"));
    CatchEvent event;
    EXPECT_EQ(event.messageName, "catch");
    EXPECT_TRUE(event.log);

    SceneObject& first = SceneObject::Create("First");
    auto& angler = first.AddComponent<Angler>();
    auto& other = SceneObject::Create("Second").AddComponent<Angler>();
    const std::vector<EventAttribute> members = angler.GetMembersWithAttribute();
    ASSERT_THAT(members, SizeIs(2));
    EXPECT_EQ(members[1].messageName, "sale");
    EXPECT_THAT(angler.eventDicInThis, SizeIs(2));
    // This angler already receives "catch" through EventMethods, and the second handler for the
    // same name and receiver must not be heard: no "twice" turns up in the list below.
    EventManager::AddEvent("catch", angler, [&](const EventDatas&) { angler.heard.emplace_back("twice"); });

    event.weight = 7;
    angler.PushEvent(event);
    // The values have to match the parameters of OnSale in order and type, here an int and then a
    // std::string. A push to a name without receivers, like the next one, does nothing.
    EventManager::PushEvent("sale", {std::any(12), std::any(std::string("eel"))});
    EventManager::PushEvent("nobody", {});
    EXPECT_THAT(angler.heard, ElementsAre("catch 7", "sale eel 12"));
    EXPECT_THAT(other.heard, ElementsAre("catch 7", "sale eel 12"));

    // A receiver that cannot take the arguments stops the push, and the caller hears why.
    EXPECT_THROW(EventManager::PushEvent("sale", {std::any(std::string("eel")), std::any(12)}), Error);
    EXPECT_THAT(other.heard, SizeIs(2));

    // Frames have to run after Destroy before the receiver counts as gone. From then on one entry
    // is left under "sale", and the push reaches the other angler alone.
    first.Destroy();
    RunFrames();
    EventManager::PushEvent("sale", {std::any(3), std::any(std::string("cod"))});
    EXPECT_THAT(other.heard, ElementsAre("catch 7", "sale eel 12", "sale cod 3"));
    EXPECT_THAT(EventManager::allEventDic["sale"], SizeIs(1));
}

TEST_F(HostTest, PoolHandsOutParkedCopiesAndMakesMoreWhenAllAreOut) {
    // The template has to exist before the pool is spawned, because the pool makes its two copies
    // from it ahead of any request.
    WriteContent("templates/test/spark.yaml", "name: Spark\n");
    Spawn(R"(
        name: Pool
        components:
          PoolManager:
            listPoolGroup:
              - {name: Effects, id: 1, listPoolObject: [{id: 2, ob: templates/test/spark.yaml, amount: 2}]}
    )");
    RunFrames();
    PoolManager& pool = *PoolManager::INSTANCE;
    ASSERT_THAT(pool.allListObject[1][2], SizeIs(2));
    // Parked copies are inactive and moved far off, to 1000 on each axis.
    EXPECT_FALSE(pool.allListObject[1][2][0]->IsActiveSelf());
    EXPECT_THAT(pool.allListObject[1][2][0]->GetTransform().Position(), IsNear(Vec3(1000)));

    std::vector<Ref<SceneObject>> out;
    out.reserve(3);
    // Two copies are parked, so the third call finds none and makes a new one. All three then
    // count as handed out, and the parked list is empty.
    for (int i = 0; i < 3; ++i) out.push_back(pool.Activate(1, 2));
    EXPECT_TRUE(out[2] && out[2]->IsActiveSelf());
    EXPECT_THAT(pool.allListObjectActivate[1][2], SizeIs(3));
    EXPECT_THAT(pool.allListObject[1][2], SizeIs(0));
    // An unknown object id in a known group and an unknown group both give an empty reference, not
    // an error.
    EXPECT_FALSE(pool.Activate(1, 9));
    EXPECT_FALSE(pool.Activate(4, 2));

    pool.Deactivate(1, 2, *out[0]);
    EXPECT_FALSE(out[0]->IsActiveSelf());
    EXPECT_THAT(pool.allListObject[1][2], SizeIs(1));
    // The copy just returned is the only one parked, so the pool has to hand out that same object
    // again.
    EXPECT_EQ(pool.Activate(1, 2), out[0]);
    // Nothing was handed out of an unknown group, so nothing goes back to it.
    pool.Deactivate(4, 2, *out[1]);
    EXPECT_TRUE(out[1]->IsActiveSelf());
}

TEST_F(HostTest, SoundRegistryFollowsItsStoredSwitches) {
    // Stored before the spawn, because the manager takes its switches from the preferences as it
    // starts. Sound has no stored value here and comes out as on.
    Preferences::SetInt("onMusic", 0);
    Spawn(R"(
        name: Sounds
        components:
          SoundManager: {}
        children:
          - name: Click
            components:
              SoundSource: {clip: sounds/castHeavy.ogg, volume: 0.8}
              Sound: {}
          - name: Theme
            components:
              SoundSource: {clip: sounds/castHeavy.ogg, volume: 0.5}
              Sound: {isMusic: true}
          - name: Click
            components:
              SoundSource: {clip: sounds/castHeavy.ogg}
              Sound: {}
          - name: Late
            components:
              SoundSource: {clip: sounds/castHeavy.ogg}
              Sound: {}
    )");
    SoundManager& sounds = *SoundManager::INSTANCE;
    // Registration ends at the repeated name: the second Click logs the warning, and Late, which
    // stands after it, is not registered either. Four sources therefore leave two entries, Click
    // and Theme.
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Sound exist: Click"), 1);
    EXPECT_THAT(sounds.dicSound, SizeIs(2));
    EXPECT_FALSE(SoundManager::onMusic);
    EXPECT_TRUE(SoundManager::onSound);

    // Music that is switched off still plays, but at volume 0, so switching it on brings back the
    // 0.5 from the scene without a restart. A sound effect that is switched off does not start at
    // all, as Click shows further down.
    SoundManager::Play("Theme");
    const Ref<Sound> theme = sounds.dicSound["Theme"];
    EXPECT_TRUE(theme->audioSound->IsPlaying());
    EXPECT_EQ(theme->audioSound->volume, 0);
    SoundManager::OnMusic(true);
    EXPECT_FLOAT_EQ(theme->audioSound->volume, 0.5f);
    EXPECT_EQ(Preferences::GetInt("onMusic"), 1);

    SoundManager::OnSound(false);
    SoundManager::Play("Click");
    EXPECT_FALSE(sounds.dicSound["Click"]->audioSound->IsPlaying());
    SoundManager::OnSound(true);
    SoundManager::Play("Click");
    // An unknown name is ignored and leaves the playing Click alone.
    SoundManager::Play("Missing");
    EXPECT_TRUE(sounds.dicSound["Click"]->audioSound->IsPlaying());
    SoundManager::Stop("Click");
    EXPECT_FALSE(sounds.dicSound["Click"]->audioSound->IsPlaying());
}

// The button is set up with both vibration and music, so one click flips both switches together,
// stores them and swaps the two bodies.
TEST_F(HostTest, SwitchButtonTogglesAndShowsItsSwitch) {
    Spawn(R"(
        name: Canvas
        template: templates/ui/canvas.yaml
        children:
          - name: Vibration
            template: templates/ui/button.yaml
            components:
              BtnOnOffSound: {vibration: true, music: true, bodyOn: On, bodyOff: Off, btnClick: .}
            children:
              - name: On
              - name: Off
    )");
    RunFrames();
    const Ref<BtnOnOffSound> button = Scene::Find<BtnOnOffSound>();
    EXPECT_TRUE(button->bodyOn->IsActiveSelf());
    EXPECT_FALSE(button->bodyOff->IsActiveSelf());

    button->btnClick->onClick.Raise();
    EXPECT_FALSE(SoundManager::onVibration);
    EXPECT_FALSE(SoundManager::onMusic);
    // The fallback of 1 makes sure that the 0 was really stored and does not stand for a missing
    // entry.
    EXPECT_EQ(Preferences::GetInt("onVibration", 1), 0);
    EXPECT_FALSE(button->bodyOn->IsActiveSelf());
    EXPECT_TRUE(button->bodyOff->IsActiveSelf());
}

// A popup of the test's own, from its template on the popup canvas.
class TestPopup : public BasePopup<TestPopup> {
public:
    static constexpr PrefabAttribute kPrefab{"templates/test/popup.yaml", 1};

    std::vector<std::string> steps;
    // When set, PopupShowBegin raises closing, which ends the showing before the complete step is
    // reached.
    bool refuse = false;

protected:
    void PopupShowBegin() override {
        steps.emplace_back("begin");
        closing = refuse;
    }
    void PopupShowComplete() override { steps.emplace_back("complete"); }
};

TEST_F(HostTest, PopupComesFromItsTemplateAndScalesInAndOut) {
    // The template names TestPopup as a component, so the type has to be registered before the
    // first INSTANCE call builds the popup from it.
    Types::Register<TestPopup>();
    WriteContent("templates/test/popup.yaml", R"(
        rect: {size: [400, 300]}
        components:
          TestPopup: {body: Body, advancedConfig: {timeAnimScaleShow: 0.5}}
        children:
          - name: Body
            rect: {size: [300, 200]}
    )");
    Spawn(R"(
        name: PopupCanvas
        template: templates/ui/canvas.yaml
        children: [{name: First, rect: {}}, {name: Second, rect: {}}]
    )");
    // Asking whether the popup is awake does not create it. The first INSTANCE call does, and the
    // second returns the same object.
    EXPECT_FALSE(TestPopup::IsAwake());
    TestPopup& popup = TestPopup::INSTANCE();
    EXPECT_EQ(&TestPopup::INSTANCE(), &popup);
    EXPECT_EQ(popup.Name(), "TestPopup");
    EXPECT_EQ(popup.GetTransform().Parent()->Name(), "PopupCanvas");
    // An object appended to a canvas that already has two children would get index 2 or more, so
    // index 1 shows that the popup was inserted among them.
    EXPECT_EQ(popup.GetTransform().SiblingIndex(), 1);

    popup.Show({{"fish", std::string("eel")}, {"count", 3}});
    EXPECT_EQ(popup.GetData<std::string>("fish"), "eel");
    EXPECT_EQ(popup.GetData<int>("count"), 3);
    // The fallback comes back for a missing key and also for a value of another type: "fish" holds
    // a text, so reading it as an int gives -1.
    EXPECT_EQ(popup.GetData<int>("missing", -1), -1);
    EXPECT_EQ(popup.GetData<int>("fish", -1), -1);
    EXPECT_THAT(popup.steps, ElementsAre("begin"));
    // The scale-in runs in real time, whatever the game's time scale.
    Time::SetScale(0);
    // Halfway through the configured 0.5 seconds the body must be between its small start and full
    // size. The next 0.3 seconds bring the total to 0.55, just past the end, and only then does
    // the complete step come.
    RunSeconds(0.25);
    EXPECT_GT(popup.body->LocalScale().x, 0.1f);
    EXPECT_LT(popup.body->LocalScale().x, 1);
    RunSeconds(0.3);
    EXPECT_THAT(popup.body->LocalScale(), IsNear(Vec3(1)));
    EXPECT_THAT(popup.steps, ElementsAre("begin", "complete"));
    // A key given twice is refused with an error, so neither value silently wins.
    EXPECT_THROW(popup.Show({{"fish", 1}, {"fish", 2}}), Error);

    popup.Close();
    // The popup outlives Close while it scales out: it is still there after 0.1 seconds and gone
    // by 0.3. Game time is still stopped here, so closing runs in real time too.
    RunSeconds(0.1);
    EXPECT_TRUE(TestPopup::IsAwake());
    RunSeconds(0.2);
    EXPECT_FALSE(TestPopup::IsAwake());
}

TEST_F(HostTest, PopupStopsShowingWhenItsBeginRefuses) {
    // The popup is put together by hand without its template, and INSTANCE must find this placed
    // object instead of making another.
    SceneObject& object = SceneObject::Create<RectTransform>("TestPopup");
    auto& popup = object.AddComponent<TestPopup>();
    popup.refuse = true;
    popup.Show();
    RunSeconds(1);
    EXPECT_THAT(popup.steps, ElementsAre("begin"));
    EXPECT_EQ(&TestPopup::INSTANCE(), &popup);
}

class Tally : public Singleton<Tally> {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

class Ledger : public BaseInstance<Ledger> {};

// The two bases differ after their object is destroyed: Singleton stays empty and makes no second
// object, while BaseInstance makes a fresh one named after the type.
TEST_F(HostTest, SingletonsAreFoundOrMadeOnce) {
    const Ref<Tally> tally = Tally::Instance();
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->Name(), "(Singleton) " + FullTypeName<Tally>());
    EXPECT_TRUE(tally->GetObject().IsPersistent());
    EXPECT_EQ(Tally::Instance(), tally);
    // Repeated Instance calls return the same object without running Init again.
    EXPECT_EQ(tally->inits, 1);
    tally->GetObject().Destroy();
    RunFrames();
    EXPECT_FALSE(Tally::Instance());

    auto& placed = SceneObject::Create("Books").AddComponent<Ledger>();
    EXPECT_EQ(&Ledger::INSTANCE(), &placed);
    placed.GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(Ledger::INSTANCE().Name(), "Ledger");
}

TEST_F(HostTest, SceneSwitcherGoesBackToTheSceneBefore) {
    SceneManager& switcher = SceneManager::INSTANCE();
    EXPECT_TRUE(switcher.GetObject().IsPersistent());
    // Right after the start there is no scene before, so back goes to the first.
    switcher.BackScene();
    // Names are compared with their case: the switcher starts out with "Splash", while the scene
    // that loads further down is "splash". Going back therefore logs one error, and the changing
    // flag must still drop again, or later changes would be held up.
    EXPECT_EQ(switcher.currentScene, "Splash");
    EXPECT_EQ(switcher.oldScene, "Splash");
    EXPECT_EQ(CountLogged(LogLevel::Error, "There is no scene named 'Splash'"), 1);
    RunFrames(2);
    EXPECT_FALSE(switcher.isChangeScene);

    switcher.ChangeScene("splash");
    EXPECT_TRUE(switcher.isChangeScene);
    // The change spreads over several frames, so the test waits for the flag to drop before it
    // looks at the active scene. The switcher is persistent and must be the same object
    // afterwards.
    ASSERT_TRUE(RunUntil([&] { return !switcher.isChangeScene; }));
    EXPECT_EQ(Scene::Active().name, "splash");
    EXPECT_EQ(switcher.oldScene, "Splash");
    EXPECT_EQ(&SceneManager::INSTANCE(), &switcher);
}

TEST_F(HostTest, CountdownShowsWholeSecondsAndFinishesOnce) {
    Spawn(R"(
        name: Canvas
        template: templates/ui/canvas.yaml
        children:
          - name: Clock
            rect: {size: [200, 80]}
            components:
              Text: {text: ""}
              TextCountDown: {textTarget: .}
    )");
    TextCountDown& countdown = *Scene::Find<TextCountDown>();
    int finished = 0;
    countdown.StartCountDown(10, 0, [&] { ++finished; });
    std::vector<std::string> shown;
    // Samples come every half second and repeats are skipped. The first one sees about 9.5 seconds
    // left and reads "9", because the fraction is cut off, so "10" is never among them.
    while (countdown.running) {
        RunSeconds(0.5);
        const std::string& text = countdown.textTarget->GetText();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    // The extra second would expose a second call of the finish callback.
    RunSeconds(1);
    EXPECT_THAT(shown, ElementsAre("9", "8", "7", "6", "5", "4", "3", "2", "1", "0"));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(countdown.time, 0);
}

TEST_F(HostTest, ShakeNeedsQuickReversingSwings) {
    auto& detector = SceneObject::Create("Shake").AddComponent<ShakeDetector>();
    // A shake takes three changes of direction, each by at least 40 degrees and each within 0.3
    // seconds of the one before.
    detector.numChangeAccelerationToShake = 3;
    detector.maxTimeToChangeAcceleration = 0.3f;
    detector.minAngleChangeAcceleration = 40;
    int shakes = 0;
    detector.WaitingShake([&] { ++shakes; });
    // The swings used below are about 106 degrees apart, and the first is about 53 degrees from
    // the resting (0, -1), so both pass the limit of 40. The small swings are only about 11
    // degrees apart.
    const auto tilt = [&](Vec2 acceleration, int frames) {
        Input::SetAcceleration({acceleration, 0});
        RunFrames(frames);
    };

    // Slow swings: each comes after the window has closed.
    for (int i = 0; i < 4; ++i) tilt(i % 2 == 0 ? Vec2(0.8f, -0.6f) : Vec2(-0.8f, -0.6f), 30);
    EXPECT_EQ(shakes, 0);
    // Small quick swings are no shake either.
    for (int i = 0; i < 6; ++i) tilt(i % 2 == 0 ? Vec2(0.1f, -1) : Vec2(-0.1f, -1), 3);
    EXPECT_EQ(shakes, 0);

    // Three quick reversals from a fresh start: the first swing leaves the resting (0, -1).
    detector.WaitingShake([&] { ++shakes; });
    // Two changes, from rest to the right and then to the left, are one short of three. The next
    // tilt back to the right completes the shake.
    for (int i = 0; i < 2; ++i) tilt(i % 2 == 0 ? Vec2(0.8f, -0.6f) : Vec2(-0.8f, -0.6f), 3);
    EXPECT_EQ(shakes, 0);
    tilt({0.8f, -0.6f}, 3);
    EXPECT_GT(shakes, 0);
    // One shake may be reported more than once while the tilt is held, so the log is compared with
    // the number of callbacks and not with 1.
    EXPECT_EQ(CountLogged(LogLevel::Info, "Shake Detected"), shakes);
    detector.Stop();
    const int before = shakes;
    tilt({0.8f, -0.6f}, 3);
    EXPECT_EQ(shakes, before);
}

}  // namespace

namespace {

// The pieces that a scene can place, together in one scene, as a product would place them.
TEST_F(HostTest, PlacedPiecesWorkTogetherAndTheManagersOutliveTheirScene) {
    WriteContent("templates/test/spark.yaml", "name: Spark\n");
    WriteContent("scenes/client-library.yaml", R"(
        children:
          - name: Pool
            components:
              PoolManager:
                listPoolGroup: [{name: Effects, id: 1, listPoolObject: [{id: 2, ob: templates/test/spark.yaml, amount: 1}]}]
          - name: Sounds
            components:
              SoundManager: {}
            children:
              - name: Click
                components:
                  SoundSource: {clip: sounds/castHeavy.ogg}
                  Sound: {}
          - name: Switcher
            components:
              SceneManager: {}
          - name: Canvas
            template: templates/ui/canvas.yaml
            children:
              - name: Music
                template: templates/ui/button.yaml
                components:
                  BtnOnOffSound: {music: true, bodyOn: On, bodyOff: Off, btnClick: .}
                children: [{name: On}, {name: Off}]
              - name: Clock
                rect: {size: [200, 80]}
                components:
                  Text: {text: ""}
                  TextCountDown: {textTarget: .}
          - name: Shake
            components:
              ShakeDetector: {}
    )");
    Scene::LoadNow("scenes/client-library.yaml");
    // A frame lets the placed components start before the pool and the sounds are used.
    RunFrames();

    const Ref<SceneObject> spark = PoolManager::INSTANCE->Activate(1, 2);
    ASSERT_TRUE(spark);
    SoundManager::Play("Click");
    EXPECT_TRUE(SoundManager::INSTANCE->dicSound["Click"]->audioSound->IsPlaying());
    const Ref<BtnOnOffSound> music = Scene::Find<BtnOnOffSound>();
    music->btnClick->onClick.Raise();
    EXPECT_FALSE(SoundManager::onMusic);
    EXPECT_TRUE(music->bodyOff->IsActiveSelf());

    int finished = 0;
    Scene::Find<TextCountDown>()->StartCountDown(2, 0, [&] { ++finished; });
    int shakes = 0;
    // The detector keeps its default settings here, and four quick reversals have to be enough for
    // them.
    Scene::Find<ShakeDetector>()->WaitingShake([&] { ++shakes; });
    for (int i = 0; i < 4; ++i) {
        Input::SetAcceleration({i % 2 == 0 ? Vec2(0.8f, -0.6f) : Vec2(-0.8f, -0.6f), 0});
        RunFrames(3);
    }
    EXPECT_GT(shakes, 0);
    RunSeconds(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Scene::Find<TextCountDown>()->textTarget->GetText(), "0");

    // The reference is taken before the change and used after it, which works because the switcher
    // is carried over into the next scene.
    const Ref<SceneManager> switcher = Scene::Find<SceneManager>();
    switcher->ChangeScene("splash");
    ASSERT_TRUE(RunUntil([&] { return !switcher->isChangeScene; }));
    EXPECT_EQ(switcher->oldScene, "Splash");
    EXPECT_EQ(switcher->currentScene, "splash");
    // The spark that was handed out stays alive along with its pool, while the countdown and the
    // detector go away with their scene.
    EXPECT_TRUE(PoolManager::INSTANCE && spark);
    EXPECT_TRUE(SoundManager::INSTANCE);
    EXPECT_FALSE(Scene::Find<TextCountDown>());
    EXPECT_FALSE(Scene::Find<ShakeDetector>());
}

}  // namespace
