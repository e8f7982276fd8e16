/*
 * Lets a mission's person offer a dialogue and act on the player's answer. The step sets the
 * dialogue, action, chain and kind once, and the kind then decides the icon and the prompt's
 * title. Interacting plays the dialogue: agreeing moves the kind on and runs the action, while
 * declining keeps the kind so that the offer stands. Either way the player is released first, and
 * a tagged body beside the person, if there is one, is turned back.
 */
#include "game/missions/MissionObject.h"

#include "game/dialog/ConversationManager.h"
#include "game/dialog/DialogNodeGraph.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionChain.h"
#include "host/physics/SphereCollider.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"

namespace Game {
namespace {

using host::Log;

constexpr host::Color kMissionTint{1, 0, 0, 1};

// For a person who went while the player talked to them.
void LetGo(const std::function<void()>& done) {
    if (done) done();
}

std::string ChainName(const MissionChain& chain) {
    return chain.missionChainName.Text();
}

}  // namespace

void MissionObject::Describe(host::Fields& field) {
    InteractObject::Describe(field);
    field("missionIcon", _missionIcon);
    field("mainMissionSprite", _mainMissionSprite);
    field("subMissionSprite", _subMissionSprite);
    field("talkMissionSprite", _talkMissionSprite);
    field("rewardMissionSprite", _rewardMissionSprite);
    field("enableDebug", _enableDebug);
}

void MissionObject::InitMissionObject(std::shared_ptr<talvenor::DialogNodeGraph> dialogInput, Action actionInteract,
                                      std::shared_ptr<MissionChain> missionChainInput, MissionNPCType missionNPCType) {
    _dialogCurrent = std::move(dialogInput);
    _actionDoneMission = std::move(actionInteract);
    _missionChain = std::move(missionChainInput);
    _missionNPCType = missionNPCType;
    if (!_missionChain) DebugLog("data mission chain input null");
    // Comes after the fields are set, because the icon of an idle mission depends on the chain's
    // type. Without a chain that kind gets no icon, while the talk and reward kinds still do.
    EnableSetupIcon(_missionNPCType);
}

void MissionObject::InteractFunction(std::function<void()> doneInteract) {
    InteractTalking(std::move(doneInteract));
}

std::string MissionObject::GetTitleInteract() const {
    const std::string name = _missionChain ? ChainName(*_missionChain) : std::string();
    // A chain named Harvest reads "Claim Reward Harvest" for an idle reward. The Done kinds fall
    // to the plain "Talk".
    switch (_missionNPCType) {
        case MissionNPCType::IdleMission: return "Take mission " + name;
        case MissionNPCType::IdleTalking: return "Talk " + name;
        case MissionNPCType::IdleReward: return "Claim Reward " + name;
        default: return "Talk";
    }
}

void MissionObject::StartMission() {
    if (_missionNPCType == MissionNPCType::IdleMission) _missionNPCType = MissionNPCType::DoneGetMission;
}

void MissionObject::TalkingMission() {
    if (_missionNPCType == MissionNPCType::IdleTalking) _missionNPCType = MissionNPCType::DoneTalking;
}

void MissionObject::GetRewardMission() {
    if (_missionNPCType != MissionNPCType::IdleReward) return;
    _missionNPCType = MissionNPCType::DoneGetReward;
    DebugLog("Done reward");
}

void MissionObject::TurnTrigger(bool on) {
    // The collider is looked up on the first frame, so a call before that changes nothing.
    if (_sphereCollider) _sphereCollider->SetEnabled(on);
}

void MissionObject::OnFirstFrame() {
    InteractObject::OnFirstFrame();
    _sphereCollider = GetComponent<host::SphereCollider>();
    if (const auto parent = GetTransform().Parent()) {
        // The body to turn is a sibling under the same parent, and the first one with a tag is
        // taken. With none, the person talks without any turning.
        for (const host::Transform* sibling : parent->Children()) {
            if (const auto tag = sibling->GetObject().GetComponent<MissionAttachTargetObject>()) {
                _targetObject = tag;
                break;
            }
        }
    }
}

void MissionObject::EnableSetupIcon(MissionNPCType type) {
    std::shared_ptr<host::Sprite> sprite;
    host::Color tint = host::kWhite;
    switch (type) {
        case MissionNPCType::IdleReward: sprite = _rewardMissionSprite; break;
        case MissionNPCType::IdleTalking: sprite = _talkMissionSprite; break;
        case MissionNPCType::IdleMission:
            if (!_missionChain) return;
            sprite = _missionChain->missionType == MissionType::MainMission ? _mainMissionSprite : _subMissionSprite;
            tint = kMissionTint;
            break;
        // The Done kinds return before anything is assigned, so the icon and the prompt's sprite
        // stay as they were.
        default: return;
    }
    if (_missionIcon) {
        _missionIcon->sprite = sprite;
        _missionIcon->color = tint;
    }
    SetSpriteInteract(sprite);
}

void MissionObject::InteractTalking(std::function<void()> done) {
    const auto conversation = ConversationManager::instance();
    // Without a dialogue, or anyone to play it, the player is let go at once, free to try again.
    if (!_dialogCurrent || !conversation) {
        DebugLog("null dialog npc");
        if (done) done();
        return;
    }
    // The trigger is switched off through this callback and on again through the one in TurnBack.
    // Both hang on the tagged body, so without one the trigger stays as it is.
    if (_targetObject) _targetObject->LookAtWhenTalking([this] { TurnTrigger(false); });
    // The person can be destroyed while the dialogue is open, so the callbacks hold a reference
    // that they test instead of a bare `this`. If it is gone, `done` still runs, or the player
    // would stay held.
    const host::Ref<MissionObject> self(this);
    conversation->PlayConversation(
        _dialogCurrent, [self, done] { self ? self->AgreeTalking(done) : LetGo(done); },
        [self, done] { self ? self->DisagreeTalking(done) : LetGo(done); });
}

void MissionObject::AgreeTalking(std::function<void()> done) {
    if (done) done();
    // At most one of these three takes effect, since each answers to its own Idle kind and yields
    // a Done kind that the others ignore. IdleTalking passes the first, becomes DoneTalking in the
    // second and is left alone by the third.
    GetRewardMission();
    TalkingMission();
    StartMission();
    // Has to precede the action, after which this object may no longer exist.
    TurnBack();
    // Usually completes the step, which takes this person away.
    if (_actionDoneMission) _actionDoneMission();
}

void MissionObject::DisagreeTalking(std::function<void()> done) {
    if (done) done();
    DebugLog("Disagree");
    if (_missionChain) {
        // The kind is still Idle here, so the same icon is set again and the dialogue can be
        // offered once more.
        EnableSetupIcon(_missionNPCType);
    } else {
        DebugLog("mission chain null");
    }
    TurnBack();
}

void MissionObject::TurnBack() {
    if (!_targetObject) return;
    // The turn may finish after the step has removed this person, so the trigger is restored only
    // if the reference still holds.
    const host::Ref<MissionObject> self(this);
    _targetObject->ResetRotateObject(*this, [self] {
        if (self) self->TurnTrigger(true);
    });
}

void MissionObject::DebugLog(std::string_view line) const {
    if (_enableDebug) Log::Warning("{}", line);
}

}  // namespace Game
