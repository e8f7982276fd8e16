#pragma once

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class SpriteRenderer;
}

namespace Game {

// The sign that pops up over the bobber at a bite.
class FishingNoticeLookAtCamera : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Pops it up. It goes again by itself.
    void Enable();
    // Fades it out after a moment.
    void Disable();

    bool enable = true;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

    host::Ref<host::SpriteRenderer> _sprite;
    host::Tween _punch;
    host::Tween _fade;
};

}  // namespace Game
