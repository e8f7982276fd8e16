#pragma once

#include <string>

#include "host/Engine.h"

namespace app {

// The game, started: the host with the shipped content and types, and the first scene in play.
class App {
public:
    struct Start {
        // In place of the project's first scene.
        std::string scene;
        // Runs when content and saves can be reached, before the scene loads.
        void (*prepare)();
    };

    // Raises an Error if the game cannot start.
    explicit App(host::EngineOptions options, const Start& start = {});

    host::Engine& GetEngine() { return _engine; }

private:
    host::Engine _engine;
};

}  // namespace app
