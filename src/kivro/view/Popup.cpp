/*
 * Runs a popup on one sequence, played forwards to open and backwards to close. Enabling stacks
 * the popup and restarts the sequence; at either end FinishAnimation looks at _isOpening to tell
 * which way it went. Switching off or destroying the object then leads to OnDisable, which
 * unstacks it and reports the end.
 */
#include "kivro/view/Popup.h"

#include "host/input/Input.h"
#include "host/ui/CanvasGroup.h"
#include "kivro/view/PopupManager.h"
#include "kivro/view/SequencePlacement.h"

namespace Kivro {

void Popup::Describe(host::Fields& field) {
    field("openDuration", _openDuration);
    field("closeDuration", _closeDuration);
    field("isLocked", _isLocked);
    field("deactiveOnClosed", _deactiveOnClosed);
    DescribeSteps(field, "animations", _animations);
    field("onOpenStart", _onOpenStart);
    field("onOpenEnd", _onOpenEnd);
    field("onCloseStart", _onCloseStart);
    field("onCloseEnd", _onCloseEnd);
    field.Action("Close", this, &Popup::Close);
    field.Action("CloseForced", this, &Popup::CloseForced);
}

host::CanvasGroup& Popup::canvasGroup() const {
    return GetObject().GetOrAddComponent<host::CanvasGroup>();
}

void Popup::Close() {
    if (!_isLocked) CloseForced();
}

void Popup::CloseForced() {
    if (_sequence.IsPlaying() || !_isOpening) return;
    _isOpening = false;
    canvasGroup().SetInteractable(false);
    _onCloseStart.Raise();
    // The sequence is as long as the opening, so its pace is changed for closing: opening in 0.2 s
    // and closing in 0.4 s gives 0.5, half speed.
    if (_openDuration > 0 && _closeDuration > 0) _sequence.SetTimeScale(_openDuration / _closeDuration);
    _sequence.PlayBackwards();
}

void Popup::OnEnable() {
    PopupManager::PushToStack(*this);
    _isEnabled = true;
    _onOpenStart.Raise();
    _isOpening = true;
    if (!_sequence.IsAlive()) ConstructSequence();
    // The last close may have left its own pace behind.
    _sequence.SetTimeScale(1).Restart();
}

void Popup::OnDisable() {
    // Unstacked first, so that onCloseEnd listeners already find the popup below on top.
    PopupManager::PopFromStack(*this);
    _onCloseEnd.Raise();
}

void Popup::OnFrame() {
    if (_isEnabled && host::Input::WasKeyPressed(host::Key::Escape)) Close();
}

void Popup::ConstructSequence() {
    constexpr float kShortestWait = 0.05f;
    _sequence = host::Sequence(*this);
    // With no animations, a bare wait gives the sequence a length to complete.
    if (_animations.empty()) _sequence.AppendInterval(std::max(_openDuration, kShortestWait));
    for (const auto& animation : _animations) animation->Apply(*this, _sequence);
    // Without auto-kill the finished sequence stays, ready to be played backwards or restarted.
    _sequence.InRealTime().SetAutoKill(false).OnStepComplete(*this, [this] { FinishAnimation(); });
}

void Popup::FinishAnimation() {
    if (_isOpening) {
        _onOpenEnd.Raise();
        // A listener may have closed it.
        canvasGroup().SetInteractable(_isOpening);
    } else if (_deactiveOnClosed) {
        GetObject().SetActive(false);
    } else {
        GetObject().Destroy();
    }
}

}  // namespace Kivro
