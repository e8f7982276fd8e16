/*
 * Drives the marker that guides a player to a mission target, and the tags that register scene
 * objects as targets under an id. The fixture starts the full game and keeps the manager that both
 * features go through. A test asks the manager for a marker, moves the target around the player
 * and reads the result from the indicator overlay, where markers appear as children.
 */
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "host/core/Screen.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

class TargetIndicatorTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // No mission marks a place of its own.
        WriteContent("tables/ScriptableObjectSingletons/Game.FactoryMission.yaml", "missionChainConfigs: []");
        StartGame();
        manager = MissionTargetObjectManager::instance();
    }

    // The identifier is the same whatever name is passed, so a second call makes an object whose
    // tag claims an id already in use.
    SceneObject& SpawnTagged(const std::string& name) {
        WriteContent("targets.yaml", "Marta: {nameTarget: Marta the Harbourmaster}");
        return Spawn(fmt::format(R"(
            name: {}
            position: [14, 1.5, 7]
            children:
              - name: Tag
                components: {{MissionAttachTargetObject: {{targetIdentifier: "targets.yaml#Marta", rootText: Label, textName: Label}}}}
                children: [{{name: Label, components: {{WorldText: {{}}}}}}])",
                                 name));
    }

    Ref<MissionTargetObjectManager> manager;
};

TEST_F(TargetIndicatorTest, MarksATargetInViewPointsAtOneOutOfItAndGoesWithIt) {
    Transform& target = SceneObject::Create("Target").GetTransform();
    const Transform& overlay = At("/HUD/Main/Indicators").GetTransform();
    manager->TargetObjectArrow(target, TypeArrowGUI::Talk);
    // A repeated request for one target, even with another kind, must not add a second marker; the
    // count below stays at 1.
    manager->TargetObjectArrow(target, TypeArrowGUI::Boat);
    ASSERT_EQ(overlay.ChildCount(), 1);
    Transform& indicator = overlay.Child(0);
    const Vec2 center = Vec2(Screen::Size()) * 0.5f;
    // Offsets are relative to the player, and the result is measured in pixels from the middle of
    // the screen, so positive x means right of centre.
    const auto placeAt = [&](Vec3 offset) {
        target.SetPosition(PlayerPosition() + offset);
        RunSeconds(0.2);
        return Vec2(indicator.Position()) - center;
    };

    EXPECT_NEAR(placeAt({0, 0, 20}).x, 0, 1);
    EXPECT_TRUE(IsShowing("20m"));

    // 60 to the side and 20 ahead is about 72 degrees off the view direction, so the marker stays
    // to the right and its arrow, which points along its own down axis, turns to the right.
    EXPECT_GT(placeAt({60, 0, 20}).x, 300);
    EXPECT_THAT(-indicator.Find("Arrow")->Up(), IsNear(kRight, 0.1f));
    EXPECT_LT(placeAt({0, 0, -40}).y, 0);
    EXPECT_FALSE(IsShowing("40m"));

    // At one metre the player has arrived, so the marker hides, but it stays in the overlay until
    // its target is destroyed.
    placeAt({0, 0, 1});
    EXPECT_FALSE(indicator.GetObject().IsActive());
    target.GetObject().Destroy();
    RunFrames(2);
    EXPECT_EQ(overlay.ChildCount(), 0);
}

TEST_F(TargetIndicatorTest, OnlyABoatGetsAPictureAndHalfMetresRoundToEven) {
    struct Case {
        TypeArrowGUI kind;
        float distance;
        const char* label;
        bool hasPicture;
    };
    const Transform& overlay = At("/HUD/Main/Indicators").GetTransform();
    // The two distances tell the rounding rules apart: rounding halves up would turn 2.5 into 3m,
    // and cutting off would turn 3.5 into 3m.
    for (const Case& test : {Case{TypeArrowGUI::Boat, 2.5f, "2m", true}, Case{TypeArrowGUI::Talk, 3.5f, "4m", false}}) {
        Transform& target = SceneObject::Create("Target").GetTransform();
        manager->TargetObjectArrow(target, test.kind);
        ASSERT_EQ(overlay.ChildCount(), 1);
        IconArrowGUI& indicator = *overlay.Child(0).GetComponent<IconArrowGUI>();
        const Ref<Transform> picture = indicator.GetTransform().Find("Badge/Kind");
        EXPECT_EQ(picture->GetObject().IsActiveSelf(), test.hasPicture);
        EXPECT_EQ(bool(picture->GetComponent<Image>()->GetSprite()), test.hasPicture);

        indicator.ShowDistanceFrom({0, 0, test.distance}, 2);
        EXPECT_EQ(indicator.GetTransform().Find("Distance")->GetComponent<Text>()->GetText(), test.label);
        // Without this the next pass would find the old marker beside its own and fail the count
        // of one.
        manager->CancelTargetIcon(target);
        target.GetObject().Destroy();
        RunFrames();
    }
    manager->TargetObjectByIcon(nullptr, At("/HUD").GetTransform(), TypeArrowGUI::Talk);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "null parameter input"), 1);
    EXPECT_EQ(overlay.ChildCount(), 0);
}

TEST_F(TargetIndicatorTest, FirstTagKeepsItsIdAndTurnsToThePlayerAndBack) {
    SceneObject& first = SpawnTagged("First");
    SpawnTagged("Second").Destroy();
    RunFrames();
    EXPECT_EQ(CountLogged(LogLevel::Warning, "duplicate id mission target object add Marta"), 1);
    const Ref<MissionAttachTargetObject> tag = manager->GetChildAttachTargetByID("Marta");
    ASSERT_TRUE(tag);

    tag->LookAtWhenTalking();
    RunSeconds(0.5);
    EXPECT_THAT(first.GetTransform().Forward(), IsNear(-kForward, 0.05f));
    // The lookup below comes back empty only if the callback has run after the turn and the
    // destroyed tag has given up its id.
    tag->ResetRotateObject(first, [&] { first.Destroy(); });
    RunSeconds(0.5);
    EXPECT_FALSE(manager->GetChildAttachTargetByID("Marta"));
}

}  // namespace
