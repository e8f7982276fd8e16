#pragma once

#include "host/ui/UiComponent.h"

namespace host {

// A component that sizes or places elements, and does so again before drawing whenever they have changed.
class LayoutDriver : public UiComponent {
public:
    // Brings every layout up to date. The host does so once a frame; call it to read the result sooner.
    static void Settle();

    void Invalidate();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Arrange() = 0;

private:
    static inline bool s_isAnyStale = false;

    bool _isStale = false;
};

}  // namespace host
