/*
 * Checks the life of singletons, both those that live in the scene and those loaded as tables from
 * content. The fixture types get their instances through Instance() or instance(), and the tests
 * then load scenes, destroy objects, quit or write files to see when an instance is created, kept,
 * refused or looked up again. The bare fixture runs without the shipped content to reach the
 * errors for missing templates.
 */
#include "kivro/core/MonoCallback.h"
#include "kivro/core/ScriptableObjectSingleton.h"
#include "kivro/view/SceneLoaderHelper.h"
#include "kivro/view/ViewHelper.h"
#include "support/HostTest.h"

using namespace host;
using Kivro::MonoCallback;

namespace Fixture {

struct Service : Kivro::MonoSingleton<Service> {};

// Counts the three kinds of step separately: x for Tick, y for LateTick and z for FixedTick.
struct Ticker : Kivro::MonoBase {
    void Tick() override { ++ticks.x; }
    void LateTick() override { ++ticks.y; }
    void FixedTick() override { ++ticks.z; }

    Vec3i ticks;
};

struct Table : Kivro::ScriptableObjectSingleton<Table> {};

}  // namespace Fixture

namespace {

using namespace Fixture;
using SingletonTest = HostTest;

// Without the shipped content, and so without the framework's table.
class BareSingletonTest : public HostTest {
    void Configure(EngineOptions& options) override { std::erase(options.contentFolders, TIDELINE_CONTENT_DIR); }
};

TEST_F(SingletonTest, IsCreatedOnFirstUseSurvivesLoadsAndRemovesDuplicates) {
    const Ref<Service> service = Service::Instance();
    EXPECT_EQ(service->Name(), "Fixture.Service");

    // The scene file below names the component by its type, which has to be registered before the
    // load.
    Types::Register<Service>();
    WriteContent("next.yaml", "children: [{name: Duplicate, components: {Service: }}]");
    Scene::LoadNow("next.yaml");
    RunFrames();
    // The service that came first wins, and the whole object of the later one is gone, not just
    // its component.
    EXPECT_FALSE(Scene::FindByName("Duplicate"));
    EXPECT_TRUE(service);
    EXPECT_EQ(Service::Instance(), service);
}

TEST_F(SingletonTest, StaysGoneAfterDestructionUntilAnotherIsPlaced) {
    Service::Instance()->GetObject().DestroyNow();
    // Asking again after destruction must not create a new one, as the first use did.
    EXPECT_FALSE(Service::Instance());
    const Ref<Service> placed = SceneObject::Create("Placed").AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), placed);
}

TEST_F(SingletonTest, QuitListenersAlreadyFindTheHubGone) {
    const CancelSource owner;
    // Stays empty if the listener is never called, which the check below tells apart from a hub
    // that is gone.
    std::optional<bool> hubWasThere;
    MonoCallback::Instance()->EventApplicationQuit.Add(owner, [&] { hubWasThere = bool(MonoCallback::Instance()); });
    Quit();
    EXPECT_EQ(hubWasThere, false);
}

TEST_F(SingletonTest, HubTicksAnEnabledComponentOnceAStep) {
    auto& ticker = SceneObject::Create("Ticker").AddComponent<Ticker>();
    // Switching off and on again must not sign the component up twice, which would double the
    // counts below.
    ticker.SetEnabled(false);
    RunSeconds(1);
    ticker.SetEnabled(true);
    RunSeconds(1);
    // One enabled second is 60 frames and 50 fixed steps; the disabled second before it adds
    // nothing.
    EXPECT_EQ(ticker.ticks, Vec3i(60, 60, 50));
}

TEST_F(SingletonTest, MissingTableIsLookedForAgain) {
    // The failed lookup must not be remembered, since the file appears only afterwards.
    EXPECT_FALSE(Table::instance());
    WriteContent("tables/ScriptableObjectSingletons/Fixture.Table.yaml", "{}");
    EXPECT_TRUE(Table::instance());
}

}  // namespace

TEST_F(BareSingletonTest, AServiceWhoseTemplateIsMissingRaisesAnErrorThatNamesWhatIsMissing) {
    const std::function<void()> push = [] { Kivro::ViewHelper::PushAsync({"screen.yaml"}); };
    const std::function<void()> load = [] { Kivro::SceneLoaderHelper::Load("next"); };
    // The order matters: a table written for one case stays for those after it, so the cases
    // without a table come first.
    const std::tuple<std::optional<std::string>, std::function<void()>, std::string> cases[] = {
        {std::nullopt, push, "There is no table ScriptableObjectSingletons/Kivro.LFactory"},
        {std::nullopt, load, "There is no table ScriptableObjectSingletons/Kivro.LFactory"},
        {"{}", push, "Kivro.LFactory names no viewContainerPrefab"},
        {"{}", load, "Kivro.LFactory names no sceneLoaderPrefab"},
    };
    for (const auto& [table, use, message] : cases) {
        // An empty map gives a table that exists but has no prefab set, which leads to the second
        // pair of messages.
        if (table) WriteContent("tables/ScriptableObjectSingletons/Kivro.LFactory.yaml", *table);
        EXPECT_THAT(use, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
    }
}
