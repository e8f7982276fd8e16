/*
 * Checks animations built from YAML steps, and sprites that flip through frames. Animate() makes
 * an element with an image, a half transparent canvas group and a child named Other, and gives it
 * the steps and settings of the test. The tests then run game time and compare positions, colours
 * and durations at chosen moments.
 */
#include "host/render/Picture.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTest.h"
#include "kivro/effects/AnimationSequence.h"

using namespace host;
using Kivro::AnimationSequence;

namespace {

class AnimationSequenceTest : public UiTest {
protected:
    AnimationSequence& Animate(const std::string& steps, const std::string& settings = "actionOnEnable: [Restart]") {
        return Add<AnimationSequence>(
            "{rect: {}, children: [{name: Other, components: {SpriteRenderer: {}}}], components: {Image: {}, "
            "CanvasGroup: {alpha: 0.5}, AnimationSequence: {" +
            settings + ", steps: [" + steps + "]}}}");
    }
};

// The interval fills the first second, and the move, fade and colour share the second one. The
// rotation is inserted at 0.5 and the sprite's fade joins it there, so both are over at 1.5. The
// callback comes at the end, at 2.
TEST_F(AnimationSequenceTest, StepsAppendJoinAndInsertOnTheirOwnOrALinkedObject) {
    const auto& animation = Animate(R"(
        {AnimationSequenceStepInterval: {duration: 1}},
        {AnimationSequenceStepTransformMove: {changeStartValue: true, valueStart: [0, -100, 0], value: [0, 100, 0]}},
        {AnimationSequenceStepCanvasGroup: {addType: Join, alpha: -0.4}},
        {AnimationSequenceStepGraphicColor: {addType: Join, relative: false, value: '#FF0000'}},
        {AnimationSequenceStepTransformRotate: {addType: Insert, insertTime: 0.5, isSelf: false, owner: Other, value: [0, 0, 90]}},
        {AnimationSequenceStepSpriteRenderer: {addType: Join, isSelf: false, owner: Other, value: [0, 0, 0, -1]}},
        {AnimationSequenceStepCallback: {callback: [{target: Other, call: SetActive, with: false}]}})");
    const Transform& other = animation.GetTransform().Child(0);
    // The changed start value applies at once, although the move itself begins a second later.
    EXPECT_EQ(animation.GetTransform().LocalPosition().y, -100);
    RunSeconds(1.5);
    // Halfway through their second: between -100 and 100 is 0, the alpha is 0.5 - 0.4 / 2 = 0.3,
    // and green is halfway from 1 to 0.
    EXPECT_NEAR(animation.GetTransform().LocalPosition().y, 0, 0.1);
    EXPECT_NEAR(animation.GetComponent<CanvasGroup>()->Alpha(), 0.3, 0.01);
    EXPECT_NEAR(animation.GetComponent<Graphic>()->GetColor().g, 0.5, 0.01);
    EXPECT_NEAR(other.LocalEulerAngles().z, 90, 0.1);
    EXPECT_NEAR(other.GetComponent<SpriteRenderer>()->color.a, 0, 0.01);
    EXPECT_TRUE(other.IsRunning());
    RunSeconds(0.55);
    EXPECT_FALSE(other.IsRunning());
}

TEST_F(AnimationSequenceTest, ASpeedBasedStepLastsAsLongAsItsDistanceTakes) {
    // With isSpeedBased the duration of 2 is a speed, so time is distance / 2. Scaling from 1 to 2
    // on three axes gives sqrt(3) / 2 = 0.866. Anchored positions ignore z: 5 / 2 = 2.5, and 0 for
    // a move along z. A colour adds up its channels: white to black is 3 / 2. The alpha takes 0.5
    // / 2 = 0.25, three times over.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"TransformScale", "value: 2", 0.866f},
        {"RectTransformAnchorPos", "value: [3, 4, 9]", 2.5f},
        {"RectTransformAnchorPos3D", "value: [0, 0, 9]", 0},
        {"GraphicColor", "value: '#000000'", 1.5f},
        {"CanvasGroup", "alpha: 0, loopTime: 3", 0.75f},
    };
    for (const auto& [kind, value, seconds] : cases) {
        const std::string step = fmt::format(
            "{{AnimationSequenceStep{}: {{isSpeedBased: true, duration: 2, relative: false, {}}}}}", kind, value);
        EXPECT_NEAR(Animate(step).sequence().Duration(), seconds, 0.001) << kind;
    }
    // A speed of zero would never arrive, so it is an error.
    EXPECT_THROW(Animate("{AnimationSequenceStepTransformMove: {isSpeedBased: true, duration: 0}}"), std::exception);
}

TEST_F(AnimationSequenceTest, TheFlagsDecideWhereItGoesOnAfterBeingSwitchedOff) {
    // Expected x after a quarter second each of on, off and on, where a full run covers 100 in one
    // second. Without a pause the animation goes on while switched off, hence 75 against 50.
    // Complete comes before the other action, so playing backwards starts from 100 at each
    // enabling.
    const std::pair<const char*, float> cases[] = {
        {"delay: 0", 0},
        {"actionOnEnable: [PlayFoward]", 75},
        {"actionOnEnable: [PlayFoward], actionOnDisable: [Pause]", 50},
        {"actionOnEnable: [Complete, Restart]", 25},
        {"actionOnEnable: [Complete, PlayBackwards]", 75},
        {"actionOnEnable: [Restart], actionOnDisable: [Kill], delay: 0.2", 10},
    };
    for (const auto& [settings, x] : cases) {
        SceneObject& object =
            Animate("{AnimationSequenceStepRectTransformAnchorPos: {value: [100, 0, 0]}}", settings).GetObject();
        for (const bool isActive : {true, false, true}) {
            object.SetActive(isActive);
            RunSeconds(0.25);
        }
        EXPECT_NEAR(object.GetTransform().LocalPosition().x, x, 0.1) << settings;
    }
}

TEST_F(AnimationSequenceTest, ASpriteFlipsThroughItsFramesFromTheStartEachTimeItIsEnabled) {
    Picture{{1, 1}, {0, 0, 0, 0}}.SavePng(Assets::TopRoot() / "dot.png");
    // The three sprites share one image, so their names tell which is shown.
    WriteContent("frames.yaml", "{a: {image: dot.png}, b: {image: dot.png}, c: {image: dot.png}}");
    SceneObject& object = Spawn(
        "components: {SpriteRenderer: {}, SpriteRendererAnimated: {frames: 'frames.yaml#*', fps: 10, loopCount: -1}}");
    std::string shown;
    for (int i = 0; i < 6; ++i) {
        // Four pictures have been shown, so without a restart the next would be b, not a.
        if (i == 4) {
            object.SetActive(false);
            object.SetActive(true);
        }
        // At 10 pictures a second each lasts six frames, and reading after three keeps clear of
        // the change.
        RunFrames(3);
        shown += object.GetComponent<SpriteRenderer>()->sprite->Name();
        RunFrames(3);
    }
    EXPECT_EQ(shown, "abcaab");
}

}  // namespace
