#pragma once

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class SpriteRenderer;
class WorldText;
}  // namespace host

namespace Game {

class CharacterControl;
class TargetIdentifier;

// Tags its parent, a person or a place, as a mission target. A person gets a name label and turns to talk.
class MissionAttachTargetObject : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void ShowName();
    // Fits the label's background to its text.
    void test();
    void EnableObjectNameText(bool enable) { _rootText->SetActive(enable); }

    // Either callback may be empty. The second belongs to `owner`, and runs when the turn has ended.
    void LookAtWhenTalking(const std::function<void()>& actionStartRotate = {});
    void ResetRotateObject(const host::Object& owner, std::function<void()> actionDoneRotate = {});

private:
    void OnCreate() override;
    void OnDestroy() override;

    void StopTurns();
    // Turns the parent about the vertical axis.
    host::Tween TurnTo(float yaw);

    bool _canRotateLookAtTalk = true;
    std::shared_ptr<TargetIdentifier> _targetIdentifier;
    host::Ref<host::SceneObject> _rootText;
    host::Ref<host::SpriteRenderer> _imageText;
    host::Ref<host::WorldText> _textName;
    // How much wider than the name its background is.
    float _offsetText = 0.1f;

    host::Ref<CharacterControl> _characterControl;
    // Towards the player, and back.
    host::Tween _tweenRotatePlayer;
    host::Tween _tweenRotateReturn;
    host::Vec3 _rotateTemp;
};

}  // namespace Game
