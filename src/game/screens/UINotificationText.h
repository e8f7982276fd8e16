#pragma once

#include <array>
#include <string_view>

#include "host/tween/Sequence.h"
#include "kivro/core/MonoCached.h"

namespace host {
class Text;
}

namespace Game {

// The toast: one line that rises over every screen and fades, in real time. A new message replaces the one on show.
class UINotificationText : public Kivro::MonoCached {
public:
    static void Push(std::string_view message);

    void Describe(host::Fields& field) override;

private:
    void Show(std::string_view message);
    void ConstructSequence();

    // Toasts are made on demand. With one of them, each message replaces the one on show.
    static inline std::array<host::Ref<UINotificationText>, 1> _pool;
    static inline size_t _poolIndex = 0;

    host::Ref<host::Text> _txtMain;
    float _fadeInDuration = 0.35f;
    float _scaleDuration = 0.25f;
    host::Ease _scaleEase = host::Ease::Linear;
    // Where the message box, the first child, starts and ends its rise, as shares of this element's height.
    host::Vec2 _anchorY{0.7f, 0.75f};
    float _moveDuration = 0.4f;
    host::Ease _moveEase = host::Ease::Linear;
    float _fadeOutDelay = 0.5f;
    float _fadeOutDuration = 0.9f;

    host::Sequence _sequence;
};

}  // namespace Game
