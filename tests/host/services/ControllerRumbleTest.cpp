/*
 * Exercises the rumble service against a virtual SDL joystick whose callback records the
 * low-frequency strength, so the test needs no hardware.
 */
#include "host/services/ControllerRumble.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(ControllerRumbleTest, RumblesAControllerForAsLongAsItIsPluggedIn) {
    host::ControllerRumble rumble;
    if (rumble.IsPresent()) GTEST_SKIP() << "a real controller would be picked first";

    int level = 0;
    SDL_VirtualJoystickDesc controller{};
    controller.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    controller.userdata = &level;
    controller.Rumble = [](void* out, Uint16 low, Uint16) {
        *static_cast<int*>(out) = low;
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&controller);
    // Full strength, 255, must reach SDL as 0xFFFF, the top of its 16-bit range.
    rumble.Run(255, 80);
    EXPECT_EQ(level, 0xFFFF);
    rumble.Run(255, 0);
    EXPECT_EQ(level, 0);
    SDL_JoystickDetachVirtual(index);
    EXPECT_FALSE(rumble.IsPresent());
}

}  // namespace
