#pragma once

namespace app {

// Makes the framework's and the game's types known to content. A new component gets a line there.
void RegisterTypes();

}  // namespace app
