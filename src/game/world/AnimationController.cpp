/*
 * Plays paired character and rod animations from a list of groups, one group at a time, and eases
 * the rod's IK chain in to match. The first frame looks up the rod's animator and chain, then
 * starts the first group that names a clip. After that the D and A keys step through the list.
 * Both routes set _currentGroupIndex and end in PlayCurrentGroup, and the arm's blends all go
 * through _weightBlend.
 */
#include "game/world/AnimationController.h"

#include "game/world/TimedBlend.h"
#include "host/anim/Animator.h"
#include "host/anim/IkChain.h"
#include "host/input/Input.h"
#include "host/render/Renderer.h"

namespace Game {

using namespace host;

namespace {

constexpr float kArmBlendSeconds = 0.5f;

}  // namespace

void AnimationController::Describe(Fields& field) {
    field("renderers", _renderers);
    field("animatorCharacter", _animatorCharacter);
    field("objectPivotRod", _objectPivotRod);
    field("animationMixData", _animationMixData);
    field.Action("PlayNextAnimation", this, &AnimationController::PlayNextAnimation);
    field.Action("PlayPreviousAnimation", this, &AnimationController::PlayPreviousAnimation);
    field.Action("TriggerCastRodIKEvent", this, &AnimationController::TriggerCastRodIKEvent);
    field.Action("Load", this, &AnimationController::Load);
}

void AnimationController::TriggerCastRodIKEvent() {
    Log::Info("🚀 Trigger Animation Event: Bật IK Weight từ 0 -> 1!");
    // Blends to full weight from wherever the arm stands, whatever IK weight the current group
    // asks for.
    if (_ccdik) BlendArmTo(1);
}

void AnimationController::Load() {
    _renderers = _objectPivotRod->GetComponentsInChildren<Renderer>(Include::Inactive);
}

void AnimationController::OnFirstFrame() {
    if (!_animatorCharacter) Log::Error("Animator của Character chưa được gán!");
    FindRodParts();
    // Missing data counts as zero groups too, so LoadFirstValidGroup can use _animationMixData
    // without a check of its own.
    if (GroupCount() == 0) return Log::Error("AnimationMixingData chưa có nhóm animation!");
    LoadFirstValidGroup();
}

void AnimationController::OnFrame() {
    if (Input::WasKeyPressed(Key::D)) {
        PlayNextAnimation();
    } else if (Input::WasKeyPressed(Key::A)) {
        PlayPreviousAnimation();
    }
}

void AnimationController::FindRodParts() {
    if (!_objectPivotRod) return Log::Error("Object Pivot Rod chưa được gán!");
    _animatorRod = _objectPivotRod->GetComponentInChildren<Animator>();
    if (!_animatorRod) Log::Error("Không tìm thấy Animator trong Object Pivot Rod!");
    _ccdik = _objectPivotRod->GetComponentInChildren<IkChain>();
    if (!_ccdik) Log::Error("Không tìm thấy CCDIK trong bất kỳ thành phần con nào của Object Pivot Rod!");
}

int AnimationController::GroupCount() const {
    return _animationMixData ? static_cast<int>(_animationMixData->GetAnimationGroups().size()) : 0;
}

void AnimationController::LoadFirstValidGroup() {
    const auto& groups = _animationMixData->GetAnimationGroups();
    // One clip is enough, for the character or for the rod.
    const auto valid = std::ranges::find_if(
        groups, [](const auto& group) { return !group.GetAniCharacter().empty() || !group.GetAniRod().empty(); });
    if (valid == groups.end()) return Log::Warning("Không có nhóm nào có animation hợp lệ để load.");
    _currentGroupIndex = static_cast<int>(valid - groups.begin());
    PlayCurrentGroup();
}

void AnimationController::Step(int by) {
    const int count = GroupCount();
    if (count == 0) return;
    // Adding count keeps the sum from going negative on a step back: with 5 groups, index 0 and -1
    // give 4 % 5 = 4, and index 4 and +1 give 10 % 5 = 0.
    _currentGroupIndex = (_currentGroupIndex + count + by) % count;
    PlayCurrentGroup();
}

void AnimationController::PlayCurrentGroup() {
    const auto& group = _animationMixData->GetAnimationGroups()[_currentGroupIndex];
    if (_animatorCharacter && !group.GetAniCharacter().empty()) {
        _animatorCharacter->Play(group.GetAniCharacter());
        Log::Info("Đang chạy Animation Character: {}", group.GetAniCharacter());
    }
    if (_objectPivotRod) PlayRod(group);
    if (!_ccdik) return;

    // Even for a group without a weight, which the last group's blend would otherwise give one.
    _weightBlend.Stop();
    // BlendArmTo starts from the present weight, so this zero makes the group's blend rise from 0.
    _ccdik->positionWeight = 0;
    if (group.GetIKWeight() > 0) BlendArmTo(group.GetIKWeight());
    Log::Info("🎬 Đang phát animation nhóm: {} (Index: {}), IK Weight sẽ chuyển từ 0 → {}", group.GetGroupName(),
              _currentGroupIndex, group.GetIKWeight());
}

void AnimationController::PlayRod(const AnimationMixingData::AnimationGroup& group) {
    // Runs before the early return, so that a group with its rod disabled still hides it.
    for (const Ref<Renderer>& renderer : _renderers) renderer->SetEnabled(group.IsAniRodEnabled());
    if (!_animatorRod || !group.IsAniRodEnabled() || group.GetAniRod().empty()) return;
    _animatorRod->Play(group.GetAniRod());
    Log::Info("Đang chạy Animation Rod: {}", group.GetAniRod());
}

void AnimationController::BlendArmTo(float weight) {
    // The starting weight is captured once, which keeps the blend linear: from 0.4 to 1, a share
    // of 0.5 gives 0.7.
    const auto apply = [this, from = _ccdik->positionWeight, weight](float share) {
        _ccdik->positionWeight = Lerp(from, weight, share);
    };
    RestartRoutine(_weightBlend, TimedBlend(kArmBlendSeconds, BlendStart::NextFrame, apply));
}

}  // namespace Game
