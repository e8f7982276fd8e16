#include "game/world/AnimationMixingData.h"
#include "host/anim/Animator.h"
#include "host/anim/IkChain.h"
#include "host/render/Renderer.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using namespace host;
using Group = Game::AnimationMixingData::AnimationGroup;

void ExpectShowing(Playtest& game, const Group& group) {
    // Longer than the arm's blend, and shorter than the cast takes to raise its event.
    game.Wait(0.6);
    const Ref<SceneObject> angler = Scene::FindByPath("/Angler");
    const Ref<Transform> rod = angler->GetTransform().FindDescendant("Rod");
    const auto expect = [&](bool holds, std::string_view part) {
        Playtest::Expect(holds, fmt::format("the {} of '{}'", part, group.GetGroupName()));
    };
    expect(angler->GetComponent<Animator>()->CurrentState() == group.GetAniCharacter(), "body's clip");
    expect(rod->GetComponentInChildren<Renderer>()->IsEnabled() == group.IsAniRodEnabled(), "rod's visibility");
    expect(!group.IsAniRodEnabled() || rod->GetComponent<Animator>()->CurrentState() == group.GetAniRod(),
           "rod's clip");
    expect(rod->GetComponent<IkChain>()->positionWeight == group.GetIKWeight(), "arm's weight");
}

// Steps once round all the groups, and then back past the first.
void PreviewAnimations(Playtest& game) {
    const auto data = Assets::FindResource<Game::AnimationMixingData>("AnimationMixingData");
    const std::vector<Group>& groups = data->GetAnimationGroups();
    for (const Group& group : groups) {
        ExpectShowing(game, group);
        game.Shot(group.GetAniCharacter());
        game.PressKey(Key::D);
    }
    ExpectShowing(game, groups.front());
    game.PressKey(Key::A);
    ExpectShowing(game, groups.back());

    // Hurries through the reeling groups, whose arm must not go on blending into the cast.
    for (auto group = groups.rbegin(); group->GetAniCharacter() != "Cast"; ++group) game.PressKey(Key::A);
    const Ref<IkChain> arm = Scene::Find<IkChain>();
    game.Wait(0.6);
    Playtest::Expect(arm->positionWeight == 0, "a free arm early in the cast");
    game.WaitUntil(
        "the cast's event to put the hand on the crank", [&] { return arm->positionWeight == 1; }, 1);
}

const Scenario kAnimationPreview("animation-preview", PreviewAnimations, {.scene = "scenes/animation-preview.yaml"});

}  // namespace
}  // namespace playtest
