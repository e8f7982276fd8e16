#pragma once

#include "host/CommandLine.h"
#include "host/Engine.h"

namespace app {

// Adds the options that every way of running the game takes. Parsing writes them into `options`.
void AddGameOptions(host::CommandLine& commandLine, host::EngineOptions& options);

}  // namespace app
