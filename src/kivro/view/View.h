#pragma once

#include "host/core/Event.h"
#include "host/tween/Sequence.h"
#include "kivro/core/MonoCached.h"
#include "kivro/view/ViewExtra.h"

namespace host {
class CanvasGroup;
}

namespace Kivro {

class ViewTransitionEntity;

// A screen. One sequence, in real time, plays forwards to open or show it and backwards to close or hide it.
//
//     View:
//       extras: [ViewExtraBackground]
//       transitionEntities: [Panel]
//       onOpenEnd: [{target: Panel, call: Refresh}]
class View : public MonoCached {
public:
    // The length of the sequence before it is scaled to the open or close duration.
    static constexpr float kTransitionLength = 1;

    void Describe(host::Fields& field) override;

    const host::Sequence& sequence() const { return _sequence; }
    host::Event<>& onOpenStart() { return _onOpenStart; }
    host::Event<>& onOpenEnd() { return _onOpenEnd; }
    host::Event<>& onCloseStart() { return _onCloseStart; }
    host::Event<>& onCloseEnd() { return _onCloseEnd; }
    host::Event<>& onShowStart() { return _onShowStart; }
    host::Event<>& onShowEnd() { return _onShowEnd; }
    host::Event<>& onHideStart() { return _onHideStart; }
    host::Event<>& onHideEnd() { return _onHideEnd; }

    bool interactable() const;
    void SetInteractable(bool interactable);
    bool hideOnBlock() const { return _hideOnBlock; }
    bool IsBlocked() const { return _isBlocked; }
    // From the start of its close until it is opened again.
    bool IsClosed() const { return _isClosed; }

    // These return at once. A transition that another one interrupts ends without its end event.
    void Open();
    // Does nothing to a screen that is closing or closed.
    void Close();
    // For when the screen above this one goes, and comes.
    void Reveal();
    void Block();

protected:
    // An override calls this too.
    void OnDestroy() override { _cancelToken.Cancel(); }

private:
    host::CanvasGroup& Group() const;
    void ConstructSequence();
    void StartTransition(host::Routine transition);
    // Answers false if a listener started another transition, or destroyed the screen.
    bool Announce(const host::Event<>& event);
    host::Routine ProcessOpen(bool isShow);
    host::Routine ProcessClose(bool isHiding);

    float _openDuration = 0.3f;
    float _closeDuration = 0.3f;
    std::vector<std::unique_ptr<ViewExtra>> _extras;
    bool _hideOnBlock = false;
    // The parts that play the transition, in the order that content lists them; none unless it lists some.
    std::vector<host::Ref<ViewTransitionEntity>> _transitionEntities;

    host::Event<> _onOpenStart;
    host::Event<> _onOpenEnd;
    host::Event<> _onCloseStart;
    host::Event<> _onCloseEnd;
    host::Event<> _onShowStart;
    host::Event<> _onShowEnd;
    host::Event<> _onHideStart;
    host::Event<> _onHideEnd;

    host::CancelSource _cancelToken;
    host::Sequence _sequence;
    bool _isBlocked = false;
    bool _isClosed = false;
};

}  // namespace Kivro
