/*
 * Checks the life of scene objects: the order of handlers, physics steps, destruction, parenting,
 * searches, scene loads, pausing and quitting. A spy component writes a note for each handler it
 * receives into one shared list, so the order across objects can be compared. It can also run a
 * hook inside a handler, which lets tests destroy objects or fail in the middle of a frame. Tests
 * drive frames by hand and then take the notes out of the list.
 */
#include "host/scene/Application.h"
#include "support/HostTest.h"

using namespace host;
using testing::ElementsAre;

namespace {

std::vector<std::string> trace;

// Notes every handler, and runs whatever the test has hung on it.
class Spy : public Component {
public:
    // Lets scene text set the reference, as in {Spy: {other: B}}.
    void Describe(Fields& field) override { field("other", other); }

    Ref<Spy> other;
    // The key is the text passed to Note(), such as "frame" or "destroy".
    std::map<std::string, std::function<void()>> on;

private:
    // Naming the other spy here shows that references are already resolved when OnCreate() runs.
    void OnCreate() override { Note(other ? "create, sees " + other->Name() : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }

    void Note(const std::string& handler) {
        // The note comes before the hook, so it is kept even when the hook throws or destroys this
        // object.
        trace.push_back(Name() + " " + handler);
        if (on.contains(handler)) on[handler]();
    }
};

class EarlySpy : public Spy {
    // Lower numbers run first, so this puts an EarlySpy ahead of a plain Spy created before it.
    int ExecutionOrder() const override { return -10; }
};

class SceneTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The types must be registered before scene text can name them as components.
        Types::Register<Spy, EarlySpy>();
    }

    static Spy& MakeSpy(std::string name) { return SceneObject::Create(std::move(name)).AddComponent<Spy>(); }

    // The notes since the last call that contain the text.
    static std::vector<std::string> Take(std::string_view text = "") {
        // The whole list is emptied, including notes that don't match the text, so a filtered call
        // also discards the others.
        auto taken = std::exchange(trace, {});
        std::erase_if(taken, [&](const std::string& note) { return note.find(text) == std::string::npos; });
        return taken;
    }

    void WriteScenes() {
        // The position in this list is the build index: one is 0, two is 1 and bad is 2.
        WriteContent("project.yaml", "{layers: [Default], scenes: [one.yaml, two.yaml, bad.yaml]}");
        WriteContent("one.yaml", "children: [{name: Old, components: {Spy: }}, {name: Kept, components: {Spy: }}]");
        // A refers to B, which stands later in the file, so the reference can only be resolved
        // once both objects exist.
        WriteContent("two.yaml",
                     "children: [{name: A, components: {Spy: {other: /B}}}, {name: B, components: {Spy: }}]");
        WriteContent("bad.yaml", "children: [{name: A, components: {Spy: {other: /Nowhere}}}]");
    }
};

TEST_F(SceneTest, HandlersRunInExecutionOrderThenCreationOrder) {
    Spawn(R"(
        name: A
        components: {Spy: {other: B}}
        children:
          - {name: B, components: {EarlySpy: }}
          - {name: C, active: false, components: {Spy: }}
          - {name: D, components: {Spy: {enabled: false}}})");
    // B comes first, although it is A's child, because of its execution order. C is inactive and
    // isn't even created yet; D is created but not enabled, as only its component is off.
    EXPECT_THAT(Take(), ElementsAre("B create", "B enable", "A create, sees B", "A enable", "D create"));
    // A frame of exactly one physics step makes each physics handler run once.
    engine->RunFrame(Time::kPhysicsStep);
    EXPECT_THAT(Take(),
                ElementsAre("B first", "A first", "B physics", "A physics", "B frame", "A frame", "B late", "A late"));

    Scene::FindByPath("/A/C")->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("C create", "C enable"));
    const Ref<EarlySpy> early = Scene::Find<EarlySpy>();
    early->SetEnabled(false);
    RunFrames();
    // The text " f" matches "first" and "frame" and drops the physics and late notes.
    EXPECT_THAT(Take(" f"), ElementsAre("C first", "A frame", "C frame"));
    early->SetEnabled(true);
    early->SetEnabled(false);
    early->SetEnabled(true);
    RunFrames();
    // Switched on, off and on again between frames, B must run once, back in its early place and
    // without a second "first".
    EXPECT_THAT(Take(" f"), ElementsAre("B frame", "A frame", "C frame"));
}

TEST_F(SceneTest, PhysicsStepsFiftyTimesInAGameSecond) {
    MakeSpy("A");
    RunSeconds(1);
    EXPECT_EQ(Take("physics").size(), 50u);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
    const Ref<Spy> parent = MakeSpy("Parent");
    const Ref<Spy> child = MakeSpy("Child");
    const Ref<Spy> timed = MakeSpy("Timed");
    const Ref<Spy> part = MakeSpy("Part");
    child->GetTransform().SetParent(parent->GetTransform());
    parent->on["frame"] = [&] { parent->GetObject().Destroy(); };
    // Parents get their destroy handler while their children still exist.
    parent->on["destroy"] = [&] { EXPECT_TRUE(child); };
    timed->GetObject().DestroyAfter(0.5f);
    // The countdown has to go on although the object is inactive.
    timed->GetObject().SetActive(false);
    part->DestroyComponent();
    Take();

    RunFrames();
    // The parent asks for destruction before the child's turn, yet the child still gets its full
    // frame.
    EXPECT_THAT(Take("Child"),
                ElementsAre("Child first", "Child frame", "Child late", "Child disable", "Child destroy"));
    EXPECT_FALSE(parent || child || part);
    // DestroyComponent() removes only the spy, so the object it was on remains and is the one
    // counted at the end.
    EXPECT_TRUE(Scene::FindByName("Part"));
    RunFrames(28);
    // 29 frames have run so far; the half second is up with the 30th.
    EXPECT_TRUE(timed);
    RunFrames();
    EXPECT_FALSE(timed);
    EXPECT_EQ(Scene::ObjectCount(), 1u);
}

TEST_F(SceneTest, HandlersMayDestroyAnythingAtOnce) {
    for (const std::string handler : {"enable", "first", "frame", "late", "disable", "destroy"}) {
        const Ref<Spy> parent = MakeSpy("Parent");
        const Ref<Spy> child = MakeSpy("Child");
        child->GetTransform().SetParent(parent->GetTransform());
        // The child destroys its own parent, and so itself, while its handler is still running.
        // The check on the parent keeps a hook that runs again during that destruction from using
        // an empty reference.
        child->on[handler] = [&] {
            if (parent) parent->GetObject().DestroyNow();
        };
        // MakeSpy() has already enabled the child before the hook was set, so it is switched off
        // and on to enable it again.
        if (handler == "enable") {
            child->SetEnabled(false);
            child->SetEnabled(true);
        }
        RunFrames();
        // Running frames triggers neither "disable" nor "destroy", so for those the child is
        // destroyed here, and its hook takes the parent down in the middle of it.
        if (child) child->GetObject().DestroyNow();
        RunFrames();
        // Two notes mean that parent and child were each destroyed exactly once.
        EXPECT_EQ(Take("destroy").size(), 2u) << handler;
        EXPECT_EQ(Scene::ObjectCount(), 0u) << handler;
    }
}

TEST_F(SceneTest, ErrorInAHandlerIsLoggedWithItsPathAndTheFrameGoesOn) {
    Spy& faulty = MakeSpy("Faulty");
    // The reference was never set, so using it throws inside the handler.
    faulty.on["frame"] = [&] { faulty.other->SetEnabled(false); };
    MakeSpy("Next");
    RunFrames();
    EXPECT_THAT(Take("frame"), ElementsAre("Faulty frame", "Next frame"));
    EXPECT_EQ(TakeCaughtErrors(), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "/Faulty (Spy): used an empty reference to a Spy"), 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Transform& parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}").GetTransform();
    Transform& child = Spawn("{position: [0, 0, 1]}").GetTransform();
    child.SetParent(parent, Keep::Local);
    // The local offset (0, 0, 1) is doubled by the scale and turned towards +x, so it adds 2 to
    // the parent's x of 1.
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 2, 3)));
    parent.SetPosition({});
    child.SetParent(nullptr);
    // Without Keep::Local the world placement is kept, so the position relative to the parent, now
    // at the origin, becomes the local one.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(child.Forward(), IsNear(kRight));
    child.SetParent(parent);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(1)));
    // A parent can't become the child of its own child.
    EXPECT_THROW(parent.SetParent(child), Error);
}

TEST_F(SceneTest, SearchesSkipInactiveObjectsUnlessAsked) {
    Spawn("{name: Hidden, active: false, children: [{name: Inner, tag: Player, components: {Spy: }}]}");
    EXPECT_FALSE(Scene::Find<Spy>() || Scene::FindByName("Inner") || Scene::FindByTag("Player"));
    EXPECT_EQ(Scene::FindAll<Spy>(Include::Inactive).size(), 1u);
    // A search by path finds inactive objects too, unlike the searches by type, name and tag
    // above.
    Scene::FindByPath("/Hidden")->SetActive(true);
    EXPECT_TRUE(Scene::Find<Spy>() && Scene::FindByName("Inner") && Scene::FindByTag("Player"));
}

TEST_F(SceneTest, LoadReportsProgressWaitsToBeAllowedAndSparesPersistentObjects) {
    WriteScenes();
    Scene::LoadNow("one.yaml");
    const Ref<SceneObject> kept = Scene::FindByName("Kept");
    kept->KeepAcrossLoads();
    Scene::ActiveSceneChanged().Add(*kept, [](const SceneInfo& from, const SceneInfo& to) {
        trace.push_back(fmt::format("from {} to {}", from.name, to.buildIndex));
    });

    const auto load = Scene::LoadAsync("two");
    // Loading may proceed in the background, but the new scene must not appear until this is set
    // to true.
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_THAT(load->Progress(), testing::AllOf(testing::Gt(0), testing::Lt(SceneLoad::kReadyProgress)));
    RunFrames(30);
    // Progress stops here, however many frames pass, until activation is allowed.
    EXPECT_EQ(load->Progress(), SceneLoad::kReadyProgress);
    EXPECT_FALSE(Scene::FindByName("A"));

    load->allowActivation = true;
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    // Kept adds notes during the frames before, so only the last seven count. The old scene goes
    // before the new one is created, and the listener hears of the change last.
    EXPECT_THAT(std::vector(trace.end() - 7, trace.end()),
                ElementsAre("Old disable", "Old destroy", "A create, sees B", "A enable", "B create", "B enable",
                            "from one to 1"));
    EXPECT_TRUE(kept);
    // Kept, A and B.
    EXPECT_EQ(Scene::ObjectCount(), 3u);
}

TEST_F(SceneTest, FailedLoadLeavesTheRunningSceneAlone) {
    WriteScenes();
    Scene::LoadNow("one.yaml");
    // Index 3 is past the end of the list, which gives a null result at once and adds nothing to
    // the errors counted below.
    EXPECT_EQ(Scene::LoadAsync(3), nullptr);
    Scene::LoadAsync(2);
    RunSeconds(1);
    EXPECT_EQ(TakeCaughtErrors(), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "bad.yaml:1: '/Nowhere' leads nowhere"), 1);
    EXPECT_EQ(Scene::Active().name, "one");
    // Old and Kept are still there: the faulty scene must fail before anything of the running one
    // is removed.
    EXPECT_EQ(Scene::ObjectCount(), 2u);
}

TEST_F(SceneTest, PauseHoldsTheGameAndQuitComesBeforeDestruction) {
    MakeSpy("A");
    Take();
    Application::SetFocus(false);
    Application::SetPaused(true);
    // Pausing twice must give only one pause note.
    Application::SetPaused(true);
    RunFrames(5);
    EXPECT_EQ(Time::Now(), 0);
    Application::SetPaused(false);
    Quit();
    // No first or frame note appears, since the five frames ran while paused.
    EXPECT_THAT(Take(), ElementsAre("A blur", "A pause", "A resume", "A quit", "A disable", "A destroy"));
}

}  // namespace
