#pragma once

#include "host/ui/Button.h"
#include "kivro/core/MonoCached.h"

namespace Kivro {

// The base of a component that acts on the clicks of the first button on or below its object.
class UIButtonBase : public MonoCached {
public:
    host::Ref<host::Button> Button() {
        if (!_button) _button = GetComponentInChildren<host::Button>(host::Include::Inactive);
        return _button;
    }

    virtual void Button_OnClick() {}

protected:
    // An override calls this too.
    void OnCreate() override { Button()->onClick.Add(this, &UIButtonBase::Button_OnClick); }

private:
    host::Ref<host::Button> _button;
};

}  // namespace Kivro
