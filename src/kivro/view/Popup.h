#pragma once

#include "host/core/Event.h"
#include "kivro/core/MonoCached.h"
#include "kivro/view/PopupAnimation.h"

namespace host {
class CanvasGroup;
}

namespace Kivro {

// A lighter kind of screen: it opens when it is enabled, and the back key closes it while it is the top one.
class Popup : public MonoCached {
public:
    void Describe(host::Fields& field) override;

    float openDuration() const { return _openDuration; }
    // A locked popup ignores Close and the back key.
    bool& isLocked() { return _isLocked; }
    bool& deactiveOnClosed() { return _deactiveOnClosed; }
    const host::Sequence& sequence() const { return _sequence; }
    host::CanvasGroup& canvasGroup() const;

    host::Event<>& onOpenStart() { return _onOpenStart; }
    host::Event<>& onOpenEnd() { return _onOpenEnd; }
    host::Event<>& onCloseStart() { return _onCloseStart; }
    host::Event<>& onCloseEnd() { return _onCloseEnd; }

    // Neither does anything while the popup is still opening, or closing already.
    void Close();
    void CloseForced();

    // Whether it is the top popup. The component's own switch is Component::SetEnabled.
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;
    void ConstructSequence();
    void FinishAnimation();

    float _openDuration = 0.2f;
    float _closeDuration = 0.2f;
    bool _isLocked = false;
    bool _deactiveOnClosed = false;
    std::vector<std::unique_ptr<PopupAnimation>> _animations;

    host::Event<> _onOpenStart;
    host::Event<> _onOpenEnd;
    host::Event<> _onCloseStart;
    host::Event<> _onCloseEnd;

    bool _isOpening = false;
    bool _isEnabled = false;
    host::Sequence _sequence;
};

}  // namespace Kivro
