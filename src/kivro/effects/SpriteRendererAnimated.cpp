/*
 * Builds a sequence of frame changes on first use and keeps it, so that enabling the object
 * restarts it and disabling pauses it.
 */
#include "kivro/effects/SpriteRendererAnimated.h"

#include "host/render/SpriteRenderer.h"
#include "kivro/extensions/ExtensionsArray.h"

namespace Kivro {

void SpriteRendererAnimated::Describe(host::Fields& field) {
    field("frames", _frames);
    field("fps", _fps);
    field("loopCount", _loopCount);
    field("loopType", _loopType);
    field.Check(_fps > 0, "fps", "must be above 0");
    field.Action("SetFrame", this, &SpriteRendererAnimated::SetFrame);
}

const host::Sequence& SpriteRendererAnimated::sequence() {
    if (!_sequence.IsAlive()) {
        _sequence = host::Sequence(*this);
        for (int i = 0; i < std::ssize(_frames); ++i) {
            // The interval follows the callback, so the last frame is held as long as the others:
            // 3 frames at 30 fps make a loop of 0.1 seconds.
            _sequence.AppendCallback([this, i] { SetFrame(i); }).AppendInterval(1 / static_cast<float>(_fps));
        }
        // Auto kill is off so that a finished sequence can be restarted without being rebuilt.
        _sequence.SetLoops(_loopCount, _loopType).SetAutoKill(false);
    }
    return _sequence;
}

void SpriteRendererAnimated::SetFrame(int index) {
    _spriteRenderer->sprite = ExtensionsArray::At(_frames, index);
}

void SpriteRendererAnimated::OnCreate() {
    _spriteRenderer = GetComponentInChildren<host::SpriteRenderer>(host::Include::Inactive);
}

}  // namespace Kivro
