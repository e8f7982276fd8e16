#pragma once

#include <string>

#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace host {
class Text;
}

namespace Kivro {

// Effects on a label.
class UITextEffectUltilities {
public:
    // Clears the label and, a second later, types the text into it. The caller starts the routine.
    static host::Routine TypingEffect(host::Ref<host::Text> label, std::string text, float secondsPerCharacter);
};

}  // namespace Kivro
