/*
 * Checks reward effects: images flying to a target, typed text, timed removal, and collected items
 * that fly to a counter. Fly() and Collect() each start a run that adds to completions when it
 * ends, and Coins() lists the copies still alive. For collecting, a config holds the steps of
 * every copy, and a destination registered for that config receives them and raises the return
 * events.
 */
#include "host/audio/SoundSource.h"
#include "host/ui/Text.h"
#include "host/ui/UiTest.h"
#include "kivro/effects/GameObjectAutoDestruct.h"
#include "kivro/effects/LCollectDestinationHelper.h"
#include "kivro/effects/LCollectHelper.h"
#include "kivro/effects/LCollectItem.h"
#include "kivro/effects/UIEffectSpawner.h"
#include "kivro/effects/UITextEffectUltilities.h"

using namespace host;
using namespace Kivro;
using testing::ElementsAre;

namespace {

class RewardEffectsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The effects load this file by name, so it is written before a test begins.
        WriteContent("coin.yaml", "{name: Coin, rect: {}, components: {LCollectItem: {}}}");
    }

    void Fly(Ref<RectTransform> area, Ref<RectTransform> target) {
        // Without an owner of its own, the report outlives every screen.
        UIEffectSpawner::SpawnEffect(area, target, Assets::Load<Template>("coin.yaml"), 10, 0.5f, 0.15f, {50, 50}, 0.1f,
                                     {}, [this] { ++completions; });
    }

    // Writes the file that AddCounter() refers to, so a test calls this first. Copies spread to
    // the sample positions relative to the spawn point; the two count lists form a table from
    // amount to number of copies.
    std::shared_ptr<LCollectConfig> Config(const std::string& steps) {
        WriteContent("collect.yaml",
                     "{spawnPrefab: coin.yaml, spawnSamplePositions: [[100, 100, 0], [-100, 0, 0]], spawnCountInput: "
                     "[1, 10, 100], spawnCountOutput: [1, 5, 20], steps: [" +
                         steps + "]}");
        return Assets::Load<LCollectConfig>("collect.yaml");
    }

    LCollectDestination& AddCounter() {
        return Add<LCollectDestination>(
            "{rect: {at: [-800, 400]}, components: {LCollectDestination: {config: collect.yaml}}}");
    }

    void Collect(const std::shared_ptr<LCollectConfig>& config, int amount, Ref<const Object> owner = {}) {
        LCollectHelper::Spawn(config, amount, {500, 300, 0}, owner, [this] { ++completions; });
    }

    static std::vector<Ref<LCollectItem>> Coins() { return Scene::FindAll<LCollectItem>(); }

    int completions = 0;
};

TEST_F(RewardEffectsTest, ImagesFlyFromTheAreaToTheTargetAndTheLastOneReports) {
    RectTransform& area = Add("rect: {at: [300, -200]}");
    RectTransform& target = Add("rect: {at: [-800, 400]}");
    Fly(area, target);
    const Transform& first = Coins().at(0)->GetTransform();
    // Images start up to 50 units off in x and in y, so at most 50 * sqrt(2), about 70.7, from the
    // area.
    EXPECT_THAT(first.Position(), IsNear(area.Position(), 71));
    RunSeconds(0.48);
    EXPECT_THAT(first.Position(), IsNear(target.Position(), 10));
    EXPECT_EQ(first.LocalScale(), Vec3(1));
    // Now at 1.33 seconds. The tenth image leaves at 9 * 0.1 = 0.9 and flies for 0.5, so the
    // report is due at about 1.4.
    RunSeconds(0.85);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Coins().empty());
}

TEST_F(RewardEffectsTest, WithoutItsAreaTheEffectStopsSpawningButItsImagesFlyOn) {
    RectTransform& area = Add("rect: {}");
    RectTransform& target = Add("rect: {}");
    // Without a target this logs an error and spawns nothing, so the coins below belong to the
    // second call.
    Fly(area, nullptr);
    EXPECT_EQ(CountLogged(LogLevel::Error, "UIEffectSpawner: Missing required parameters!"), 1);

    Fly(area, target);
    area.GetObject().Destroy();
    RunSeconds(0.3);
    // The first image was already out when the area went; no others follow it.
    EXPECT_EQ(Coins().size(), 1u);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "SpawnEffectRoutine aborted due to destroyed object."), 1);
    RunSeconds(2);
    EXPECT_TRUE(Coins().empty());
    // The last image never flew, so nobody reports the end.
    EXPECT_EQ(completions, 0);
}

TEST_F(RewardEffectsTest, TypingStartsAfterASecondAndNeverSplitsACharacter) {
    auto& label = Add<Text>("{rect: {}, components: {Text: {text: old}}}");
    label.StartRoutine(UITextEffectUltilities::TypingEffect(label, "ếñ", 1));
    // Half a second off the beat, so each reading falls between two characters. The old text is
    // gone at once, the first character comes after one second, and the finished text stays.
    RunSeconds(0.5);
    for (const char* expected : {"", "ế", "ếñ", "ếñ"}) {
        EXPECT_EQ(label.GetText(), expected);
        RunSeconds(1);
    }
}

TEST_F(RewardEffectsTest, AnAutoDestructCountsAfreshEachTimeItIsEnabled) {
    const Ref<SceneObject> doomed = Spawn("components: {GameObjectAutoDestruct: {delay: 2}}");
    const Ref<SceneObject> pooled = Spawn("components: {GameObjectAutoDestruct: {delay: 2, deactiveOnly: true}}");
    pooled->GetComponent<GameObjectAutoDestruct>()->eventDestruct.Add(*pooled, [&] { ++completions; });
    RunSeconds(1);
    pooled->SetActive(false);
    pooled->SetActive(true);
    // Now at 2.9 seconds. The first object went at 2, while the pooled one has counted from its
    // return at 1 and is due at 3.
    RunSeconds(1.9);
    EXPECT_TRUE(!doomed && pooled->IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(pooled->IsActive());
    EXPECT_EQ(completions, 2);
}

TEST_F(RewardEffectsTest, TheNumberOfCopiesFollowsTheTable) {
    const auto config = Config("");
    // Between entries the count is interpolated and a half goes to the even number: 55 gives 5 +
    // 45 / 90 * 15 = 12.5, so 12, and 61 gives 13.5, so 14. Above the table the last count holds,
    // and 0 gives none.
    for (const auto& [amount, copies] : {std::pair(0, 0), {1, 1}, {10, 5}, {55, 12}, {61, 14}, {500, 20}}) {
        EXPECT_EQ(config->GetSpawnCount(amount), copies) << amount;
    }
}

TEST_F(RewardEffectsTest, ACounterFollowsOverlappingRunsAsOne) {
    const auto config = Config(
        "{LCollectStepActionMoveStraight: {startAtCenter: true, duration: 0.5}}, {LCollectStepActionScale: {addType: "
        "Join, value: 2, duration: 0.5}}, {LCollectStepInterval: {duration: 0.2}}, {LCollectStepActionMoveStraight: "
        "{journey: Return, duration: 0.5}}");
    LCollectDestination& counter = AddCounter();
    std::vector<int> heard;
    counter.eventReturnBegin.Add(counter, [&](int amount) { heard.push_back(amount); });
    counter.eventReturn.Add(counter, [&](float share) { heard.push_back(RoundToInt(share * 100)); });
    // Stands for the end of a run in the list, since shares are recorded as 0 to 100.
    counter.eventReturnEnd.Add(counter, [&] { heard.push_back(-1); });

    Collect(config, 3, canvas);
    RunFrames();
    const Transform& first = Coins().at(0)->GetTransform();
    EXPECT_THAT(first.Position(), IsNear(Vec3(500, 300, 0)));
    RunSeconds(0.6);
    // The first copy has reached its sample position: (500, 300) + (100, 100).
    EXPECT_THAT(first.Position(), IsNear(Vec3(600, 400, 0)));
    EXPECT_EQ(first.LocalScale(), Vec3(2));
    // Starts while the first run is still out, so the counter has to combine the two.
    Collect(config, 4);
    RunSeconds(0.58);
    EXPECT_THAT(first.Position(), IsNear(counter.position(), 30));
    RunSeconds(2);
    // An amount too small for a copy is over as soon as it begins.
    Collect(config, 0);
    RunSeconds(1.1);
    // Amounts 3 and 4 make two copies each, so each of the four that are out together adds 25. The
    // first -1 comes with the first run's last copy, at 50, and the second at 100. The empty run
    // reports its amount of 0 and ends with no share.
    EXPECT_THAT(heard, ElementsAre(3, 4, 25, 50, -1, 75, 100, -1, 0, -1));
    EXPECT_EQ(completions, 3);
    // The counter alone is left under the canvas, though the first run had the canvas as its
    // owner.
    EXPECT_EQ(canvas->ChildCount(), 1);
}

TEST_F(RewardEffectsTest, ASpawnPathRunsInLocalSpaceAndAReturnPathInTheWorld) {
    const auto config = Config(
        "{LCollectStepActionMovePath: {startAtCenter: true, points: [[0, 1, 0]]}}, {LCollectStepActionMovePath: "
        "{journey: Return, pathType: CubicBezier, points: [0.3, 0.6]}}");
    const LCollectDestination& counter = AddCounter();
    Collect(config, 1);
    RunFrames();
    const Transform& coin = Coins().at(0)->GetTransform();
    RunSeconds(0.5);
    // Path points are fractions of the way on each axis. From (500, 300) to (600, 400), the point
    // [0, 1] is (500, 400), reached at half time.
    EXPECT_THAT(coin.Position(), IsNear(Vec3(500, 400, 0), 1));
    RunSeconds(1);
    // Control points at 0.3 and 0.6 keep the curve on the straight line. The midpoint at half time
    // shows an even pace along it, as the curve's own parameter would give (0.9 + 1.8 + 1) / 8 =
    // 0.4625 of the way.
    EXPECT_THAT(coin.Position(), IsNear((Vec3(600, 400, 0) + counter.position()) / 2.0f, 1));
}

TEST_F(RewardEffectsTest, ACopySoundsAtItsStepsTime) {
    const auto config = Config(
        "{LCollectStepInterval: {duration: 2}}, {LCollectStepAudio: {isInserted: true, insertTime: 1, audio: "
        "'tables/sounds.yaml#jump'}}");
    // Needed although nothing flies to it, because a run without a destination ends at once.
    AddCounter();
    Collect(config, 1);
    RunSeconds(0.95);
    EXPECT_FALSE(Scene::Find<SoundSource>());
    RunSeconds(0.1);
    EXPECT_TRUE(Scene::Find<SoundSource>());
}

TEST_F(RewardEffectsTest, ADisabledDestinationRemovesItselfAndWithoutOneARunEndsAtOnce) {
    const auto config = Config("{LCollectStepActionMove: {journey: Return}}");
    LCollectDestination& older = AddCounter();
    LCollectDestination& newer = AddCounter();
    EXPECT_EQ(LCollectDestinationHelper::Get(*config).Get(), &newer);
    older.SetEnabled(false);
    // Disabling the older one must remove that one and not whichever is current.
    EXPECT_EQ(LCollectDestinationHelper::Get(*config).Get(), &newer);

    Collect(config, 10);
    RunSeconds(0.2);
    // The run is under way and has to end even though its destination disappears.
    newer.GetObject().Destroy();
    RunSeconds(1.5);
    EXPECT_EQ(completions, 1);
    Collect(config, 10);
    // No frame has run since the call, so the run ended within it.
    EXPECT_EQ(completions, 2);
}

}  // namespace
