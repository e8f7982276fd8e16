#pragma once

#include <functional>
#include <memory>

#include "host/core/Color.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class Image;
class Sprite;
}  // namespace host

namespace Kivro {

// What content says about a backdrop.
struct BackdropStyle {
    void Describe(host::Fields& field);

    host::Color color;
    std::shared_ptr<host::Sprite> sprite;
    bool closeOnClick = true;
};

// The image that dims all that lies behind a screen or a popup. It is its owner's sibling, so that it does not move or
// scale with it.
class Backdrop : public host::Component {
public:
    // `close` is what a click does, if the style allows one.
    static Backdrop& Spawn(host::Component& owner, const BackdropStyle& style, std::function<void()> close);

    // From clear to the style's colour.
    host::Tween FadeIn(float duration);
    void SetTakesClicks(bool takesClicks);
    bool IsBehind(const host::Component& owner) const { return _owner.Get() == &owner; }

private:
    void OnLateFrame() override;

    host::Ref<host::Component> _owner;
    host::Ref<host::Image> _image;
};

}  // namespace Kivro
