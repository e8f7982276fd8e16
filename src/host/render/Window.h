#pragma once

#include <memory>

#include "host/Engine.h"

namespace host {

// The window, or its offscreen stand-in, and the GL context that draws to it. Window coordinates are pixels.
class Window {
public:
    // Whether GL may be called. False for Display::None, and once the engine has shut down.
    static bool HasContext();

    // Raises an Error, with a line fit for the player, if there is no display or no GL context.
    explicit Window(const EngineOptions& options);
    ~Window();

    // Tells Screen if the player has resized the window.
    void SyncScreen();
    // Shows what was drawn. A real window waits for the display here, if its driver can.
    void Swap();

private:
    struct Native;

    std::unique_ptr<Native> _native;
    bool _isOffscreen;
};

}  // namespace host
