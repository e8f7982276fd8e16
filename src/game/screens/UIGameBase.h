#pragma once

#include <functional>

#include "host/scene/Component.h"
#include "host/tween/Sequence.h"

namespace host {
class Button;
class CanvasGroup;
class Image;
}  // namespace host

namespace Game {

// The base of a panel that lives in the scene rather than on the screen stack. It pops in and out in game time.
class UIGameBase : public host::Component {
public:
    using Action = std::function<void()>;

    // canvasGroup, imageBackground (optional), content
    void Describe(host::Fields& field) override;

    // Makes the action the button's only listener.
    virtual void InitButtonClick(host::Button& button, Action action);
    // The action runs when the transition ends.
    virtual void TurnOnUI(Action actionDoneOn = {}) { TurnOnScreen(std::move(actionDoneOn)); }
    virtual void TurnOffUI(Action actionDonOff = {}) { TurnOffScreen(std::move(actionDonOff)); }

    void ChangeAlphaGroup(float alpha);
    void ScalePopUp(float scale);
    void EnableInteractUI(bool on);
    void TurnContentUI(bool on);
    void TurnImageBackground(bool on);

protected:
    static constexpr float _maxScale = 1;
    static constexpr float _minScale = 0.7f;
    static constexpr float _maxAlpha = 1;
    static constexpr float _minAlpha = 0;
    static constexpr float _durationTurn = 0.2f;

    void TurnOnScreen(Action done);
    void TurnOffScreen(Action done);

    host::Ref<host::CanvasGroup> _canvasGroup;
    host::Ref<host::Image> _imageBackground;
    host::Ref<host::SceneObject> _content;
    host::Sequence _sequence;

private:
    void Turn(bool on, Action done);
    void Settle(bool on);

    int _turnCount = 0;
};

}  // namespace Game
