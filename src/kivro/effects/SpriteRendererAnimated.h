#pragma once

#include "host/tween/Sequence.h"
#include "kivro/core/MonoCached.h"

namespace host {
class Sprite;
class SpriteRenderer;
}  // namespace host

namespace Kivro {

// Flips the first sprite on or below its object through a list of frames, from the start each time it is enabled.
class SpriteRendererAnimated : public MonoCached {
public:
    void Describe(host::Fields& field) override;

    const host::Sequence& sequence();
    void SetFrame(int index);

private:
    void OnCreate() override;
    void OnEnable() override { sequence().Restart(); }
    void OnDisable() override { _sequence.Pause(); }

    std::vector<std::shared_ptr<host::Sprite>> _frames;
    int _fps = 30;
    int _loopCount = 0;
    host::LoopType _loopType = host::LoopType::Restart;

    host::Ref<host::SpriteRenderer> _spriteRenderer;
    host::Sequence _sequence;
};

}  // namespace Kivro
