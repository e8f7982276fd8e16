#pragma once

#include "game/data/Fwd.h"
#include "host/scene/Template.h"
#include "host/tween/Tween.h"

namespace host {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace host

namespace Game {

class FishingController;
class MissionStepData;
class Player;

enum class BuffType { Rod, Charm };

// A HUD button that offers a buff, free the first time and for a rewarded ad after that. The rod buff lends a better
// rod for a while, with a countdown on the button; the charm brings a mission's fish sooner until the mission ends.
class BuffOption : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // For AdsManager: the offer comes and goes, and is made ready again.
    void EnableButton();
    void DisableButton();
    void ResetCoroutine();
    void StopBuffCharm();

    // Opens the buff screen on this offer. The charm is offered for a mission step, whose fish it shows.
    void OpenViewBuff(host::Ref<const MissionStepData> step);
    // For the buff screen, once the offer has been paid for.
    void SetBuff();
    // The fish that the charm would bring, if there is one to show.
    std::shared_ptr<host::Sprite> previewImage() const;

    BuffType type() const { return _type; }
    bool IsCountingDown() const { return _countdown.IsRunning(); }

    // The length of the rod buff, in seconds.
    float time = 90;
    host::Ref<FishingController> controller;
    host::Ref<Player> player;
    // What pulses while the offer is ready, and what lights up then.
    host::Ref<host::Transform> root;
    host::Ref<host::SceneObject> light;
    bool isActive = false;

private:
    void OnFirstFrame() override;
    host::Routine PushView(host::Ref<const MissionStepData> step);
    host::Routine CountDown();
    void ShowReady();
    void StartPulse();
    void StopPulse();
    void GiveBackOwnRod();

    host::Ref<host::Button> _btn;
    BuffType _type = BuffType::Rod;
    host::Ref<host::Image> _progress;
    host::Ref<host::Text> _count;
    host::AssetRef<host::Template> _buffView;
    std::shared_ptr<FishingRodData> _fishingRodData;
    host::Ref<host::SceneObject> _handTut;
    host::Ref<const MissionStepData> _stepMission;

    host::Tween _pulse;
    host::RoutineHandle _countdown;
};

}  // namespace Game
