#pragma once

#include "game/missions/CutsceneHold.h"
#include "host/scene/Component.h"
#include "host/tween/Sequence.h"

namespace host {
class CanvasGroup;
class Collider;
class Image;
class ParticleSystem;
class Text;
}  // namespace host

namespace Game {

class CharacterCamera;
class MainGUI;
class Player;
class TicketDataSO;

// A barrier in the way to an island, which opens for good when the player is given the island's ticket: the camera
// flies along it while it falls, and a banner names the island.
class ZoneLockMap : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Only for this gate's own ticket, and only once.
    void ActiveUnlockMap(const TicketDataSO& ticketDataSOUnlockInput);
    bool CheckMapUnlocked() const;
    // Opens it without the scene.
    void DoneSaveData();
    void UnlockMapTest();

    void HideUI();
    void ShowUI();
    void EnableUI(bool enable);
    void SetAlphaCanvasGroup(float alpha);
    static void SetAlphaImage(host::Image& image, float alpha);

    const std::shared_ptr<TicketDataSO>& ticket() const { return _ticketDataSOUnlock; }
    // Whether the camera's flight is on.
    bool IsPlayingUnlock() const { return _sequenceDone.IsAlive(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowLook(bool open);
    // The joystick, the look pad and the jump button.
    void UnlockMap();
    void EffectUnlockUI();
    void FinishUnlock();

    std::shared_ptr<TicketDataSO> _ticketDataSOUnlock;
    host::Ref<host::Transform> _posTargetCamera;
    host::Ref<host::Transform> _startPoint;
    host::Ref<host::Transform> _endPoint;
    host::Ref<host::ParticleSystem> _particleSystem;
    host::Ref<host::Collider> _collider;
    // The scene's unit of time, and the banner's.
    float _durationFollowCamFix = 5;
    float _durationAppearUI = 1;
    host::Ref<host::SceneObject> _canvasEffectUnlock;
    host::Ref<host::CanvasGroup> _canvasGroupNote;
    host::Ref<host::Transform> _rootTransform;
    host::Ref<host::Image> _imageLock;
    host::Ref<host::Image> _imageRingUnlock;
    host::Ref<host::Text> _textUnlockNewIsland;
    host::Ref<MainGUI> _mainGUI;
    host::Ref<Player> _player;
    CutsceneHold _hold;

    // The ticket's id, which the preferences keep once the gate is open.
    std::string _key;
    host::Ref<CharacterCamera> _characterCamera;
    host::Ref<host::Transform> _oldTargetCam;
    host::Sequence _sequenceDone;
    host::Sequence _sequenceEffectUnlock;
};

}  // namespace Game
