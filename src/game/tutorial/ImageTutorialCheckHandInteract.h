#pragma once

#include <functional>

#include "host/scene/Component.h"
#include "host/ui/Pointer.h"

namespace Game {

// An image that tells whoever asked when a finger presses or clicks it, for a lesson that waits on a picture rather
// than on a button.
class ImageTutorialCheckHandInteract : public host::Component, public host::PressHandler {
public:
    using Callback = std::function<void(bool)>;

    void InitImageCheck(Callback callback) { _callback = std::move(callback); }

    void OnPointerDown(const host::PointerEvent&) override { Report(); }
    void OnPointerClick(const host::PointerEvent&) override { Report(); }

private:
    void Report() const {
        if (_callback) _callback(true);
    }

    Callback _callback;
};

}  // namespace Game
