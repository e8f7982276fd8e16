#pragma once

#include <optional>

#include "host/core/Geometry.h"

namespace host {

enum class ScreenOrientation { AutoRotation, Landscape, Portrait };

// The surface that the game is shown on. Its points are pixels from the bottom left.
class Screen {
public:
    static Vec2i Size() { return s_size; }
    static float Aspect() { return static_cast<float>(s_size.x) / static_cast<float>(s_size.y); }
    static ScreenOrientation Orientation() {
        return s_size.x >= s_size.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }
    // Drags are measured in inches so that they feel the same on every phone. A window counts as a phone that is three
    // inches high, so that they also feel the same at every window size.
    static float Dpi() { return static_cast<float>(s_size.y) / kInchesHigh; }
    // The part that no notch or rounded corner hides.
    static Rect SafeArea() { return s_safeArea.value_or(Rect{{}, s_size}); }

    // For the window, or for whatever stands in for it.
    static void Resize(Vec2i size, std::optional<Rect> safeArea = std::nullopt) {
        s_size = glm::max(size, Vec2i(1));
        s_safeArea = safeArea;
    }

private:
    static constexpr float kInchesHigh = 3;

    static inline Vec2i s_size{1280, 720};
    static inline std::optional<Rect> s_safeArea;
};

}  // namespace host
