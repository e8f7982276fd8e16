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

private:
    host::Ref<host::Text> _text;
};

}  // namespace Kivro
