#pragma once

#include <string>

namespace host {

// Shows an http or https address in the player's browser; without a real window, only logs it. Anything else, and a
// failure, is logged as a warning.
void OpenWebAddress(const std::string& address);

}  // namespace host
