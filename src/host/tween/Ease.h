#pragma once

namespace host {

// The pace of a tween. "In" starts slowly, "Out" ends slowly.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The share of the way that is covered at this share of the time. It is exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace host
