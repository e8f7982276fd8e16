#include "kivro/view/View.h"

#include "host/ui/CanvasGroup.h"
#include "kivro/view/SequencePlacement.h"
#include "kivro/view/ViewTransitionEntity.h"

namespace Kivro {

void View::Describe(host::Fields& field) {
    field("openDuration", _openDuration);
    field("closeDuration", _closeDuration);
    DescribeSteps(field, "extras", _extras);
    field("hideOnBlock", _hideOnBlock);
    field("transitionEntities", _transitionEntities);
    field("onOpenStart", _onOpenStart);
    field("onOpenEnd", _onOpenEnd);
    field("onCloseStart", _onCloseStart);
    field("onCloseEnd", _onCloseEnd);
    field("onShowStart", _onShowStart);
    field("onShowEnd", _onShowEnd);
    field("onHideStart", _onHideStart);
    field("onHideEnd", _onHideEnd);
    field.Action("Open", this, &View::Open);
    field.Action("Close", this, &View::Close);
}

bool View::interactable() const {
    return Group().IsInteractable();
}

void View::SetInteractable(bool interactable) {
    Group().SetInteractable(interactable);
}

void View::Open() {
    if (std::exchange(_isClosed, false)) _isBlocked = false;
    StartTransition(ProcessOpen(false));
}

void View::Close() {
    if (!std::exchange(_isClosed, true)) StartTransition(ProcessClose(false));
}

void View::Reveal() {
    _isBlocked = false;
    SetInteractable(true);
    if (_hideOnBlock) StartTransition(ProcessOpen(true));
}

void View::Block() {
    _isBlocked = true;
    SetInteractable(false);
    if (_hideOnBlock) StartTransition(ProcessClose(true));
}

host::CanvasGroup& View::Group() const {
    return GetObject().GetOrAddComponent<host::CanvasGroup>();
}

void View::ConstructSequence() {
    if (_sequence.IsAlive()) return;

    _sequence = host::Sequence(*this);
    _sequence.InRealTime().SetAutoKill(false);
    if (_extras.empty() && _transitionEntities.empty()) _sequence.AppendInterval(kTransitionLength);
    for (const auto& extra : _extras) extra->Apply(*this);
    for (const auto& entity : _transitionEntities) entity->Apply(*this);
}

void View::StartTransition(host::Routine transition) {
    _cancelToken.Cancel();
    host::Routines::Start(std::move(transition), *this, _cancelToken);
}

bool View::Announce(const host::Event<>& event) {
    const host::Identity transition = _cancelToken.GetIdentity();
    event.Raise();
    return transition.IsAlive() && GetIdentity().IsAlive();
}

host::Routine View::ProcessOpen(bool isShow) {
    ConstructSequence();
    if (!Announce(isShow ? _onShowStart : _onOpenStart)) co_return;
    const host::Identity transition = _cancelToken.GetIdentity();
    GetObject().SetActive(true);
    if (!transition.IsAlive()) co_return;  // It closed itself on waking.
    SetInteractable(false);

    _sequence.Complete();
    if (_openDuration > 0) {
        _sequence.SetTimeScale(kTransitionLength / _openDuration).Restart();
        co_await host::RealSeconds(_openDuration);
    }
    // Another screen may have been pushed over this one meanwhile.
    if (Announce(isShow ? _onShowEnd : _onOpenEnd)) SetInteractable(!_isBlocked);
}

host::Routine View::ProcessClose(bool isHiding) {
    ConstructSequence();
    if (!Announce(isHiding ? _onHideStart : _onCloseStart)) co_return;
    SetInteractable(false);

    if (_closeDuration > 0) {
        _sequence.SetTimeScale(kTransitionLength / _closeDuration).Complete();
        _sequence.PlayBackwards();
        co_await host::RealSeconds(_closeDuration);
    } else {
        _sequence.Rewind();
    }
    if (Announce(isHiding ? _onHideEnd : _onCloseEnd) && isHiding) GetObject().SetActive(false);
}

}  // namespace Kivro
