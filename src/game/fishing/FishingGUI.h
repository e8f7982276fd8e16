#pragma once

#include "game/data/Events.h"
#include "host/core/Color.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace host

namespace Game {

class FishingController;
class UIPointerClick;
class UIPointerDrag;
struct CaughtFish;

// The fishing part of the HUD: the force of a cast, the fight on the reel, and the result. In the fight, holding the
// reel slides a bar along a track on which the fish wanders; progress grows while the bar covers it and drains
// otherwise.
class FishingGUI : public host::Component {
public:
    void Describe(host::Fields& field) override;

    host::Ref<UIPointerDrag> castButton() const { return _castButton; }
    void ShowCastButton(bool show) const;

    // Sweeps the force up and down until Force reads it.
    void ForceLooping();
    float Force();
    // Rates the force that shows now.
    void CastForceNotice();
    void BaitNotice();

    // It ends by posting Event_Fishing_Success or Event_Fishing_Failure.
    void StartFishingBattle(float control, float rodResilience, float baitResilience, float fishResilience,
                            float power);
    bool IsReeling() const { return _isFishing && _startFishing; }
    void ResultNotice(const CaughtFish& data, std::string_view notice);

    // Ends the aim or the fight without an outcome. A result that shows runs its course.
    void Stop();

    // Of the whole, each second.
    float baseProgressSpd = 0.1f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void OnBobberLanded(const Event_Fishing_Start& event);
    void StopFishing();
    host::Routine SweepForce();

    void Reel(bool isHeld);
    void MoveBar(float target);
    host::Routine SpinKnob(float direction);
    host::Routine MoveFishRandomly();
    bool IsBarOnFish() const;
    void Throb();

    host::Ref<FishingController> controller;
    host::Ref<UIPointerDrag> _castButton;
    host::Ref<host::Slider> _castForceSlider;
    host::Ref<host::Text> _castForceNotice;
    host::Ref<host::CanvasGroup> _baitNotice;
    host::Ref<host::Button> _stopFishing;

    host::Ref<host::CanvasGroup> _fishing;
    host::Ref<host::Slider> _progress;
    host::Ref<host::RectTransform> _bar;
    host::Ref<host::RectTransform> _fish;
    host::Ref<UIPointerClick> _reelButton;
    // Seconds for the bar to cross the track.
    float _moveTime = 2;

    host::Ref<host::CanvasGroup> _result;
    host::Ref<host::Text> _resultNotice;
    host::Ref<host::Image> _resultIcon;
    host::Ref<host::Image> _lighting;
    // Of the light behind a landed fish, by rarity.
    std::vector<host::Color> colors;

    // Whether a cast is out, and whether a fish has taken it.
    bool _isFishing = false;
    bool _startFishing = false;

    host::Vec2 noticePos;
    float baseBarWidth = 0;
    // How far the bar can go from the middle.
    float xLimit = 0;
    // The higher, the slower the fish.
    float resilience = 0;
    float targetPower = 0;
    // Seconds since the last vibration, and between that and the next.
    float logTimer = 0;
    float nextLogTime = 0;

    host::RoutineHandle _forceLoop;
    host::RoutineHandle _knobSpin;
    host::Tween _barMove;
    host::Tween _fishMove;
    host::Tween _ratingRise;
    host::Tween _sliderFade;
    host::Tween _panelFade;
    host::Tween _baitFade;
    host::Tween _resultFade;
};

}  // namespace Game
