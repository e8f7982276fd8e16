#pragma once

#include "host/ui/Text.h"

namespace Kivro {

// The base of a component that writes to the label on its object.
class UITextBase : public host::Component {
public:
    host::Ref<host::Text> Text() {
        if (!_text) _text = GetComponent<host::Text>();
        return _text;
    }

protected:
    // An override calls this too.
    void OnCreate() override { Text(); }

private:
    host::Ref<host::Text> _text;
};

}  // namespace Kivro
