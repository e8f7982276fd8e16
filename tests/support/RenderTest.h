#pragma once

#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "support/HostTest.h"

// A host with an offscreen display of 100 by 100 pixels and a camera at z = −10 that looks along z at a black
// background. It is orthographic, and sees x and y from −5 to 5.
class RenderTest : public HostTest {
protected:
    static constexpr host::Color kRed{1, 0, 0};
    static constexpr host::Color kGreen{0, 1, 0};
    static constexpr host::Color kBlue{0, 0, 1};

    void SetUp() override;
    void Configure(host::EngineOptions& options) override;

    // A self-lit square, two units wide, that faces the camera.
    host::MeshRenderer& AddSquare(host::Vec3 position, host::Color color);
    // Draws the scene and answers the colour at this x and y of the world.
    host::Color ColorAt(float x, float y);

    host::Ref<host::Camera> camera;
};

// Ignores opacity.
MATCHER_P(LooksLike, expected, "") {
    return glm::distance(host::Vec3(arg.ToVec4()), host::Vec3(expected.ToVec4())) < 0.03f;
}

namespace host {

inline void PrintTo(const Color& color, std::ostream* stream) {
    *stream << '#' << color.Hex();
}

}  // namespace host
