#pragma once

#include "host/anim/Animator.h"

namespace Kivro::ExtensionsAnimator {

// In seconds; 0 if the animator has no such clip.
inline float GetLength(const host::Animator& animator, std::string_view clipName) {
    const auto clip = std::ranges::find(animator.Clips(), clipName, &host::ModelClip::name);
    return clip == animator.Clips().end() ? 0 : clip->length;
}

}  // namespace Kivro::ExtensionsAnimator
