/*
 * Opens web addresses through SDL and logs each attempt, refusing other schemes.
 */
#include "host/input/WebAddress.h"

#include <SDL.h>

#include "host/core/Log.h"

namespace host {

void OpenWebAddress(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        return Log::Warning("'{}' is not a web address", address);
    }
    Log::Info("opening {}", address);
    const char* driver = SDL_GetCurrentVideoDriver();
    // With no video driver, or the offscreen one, the log line above is the only effect and no
    // browser opens.
    if (!driver || std::string_view(driver) == "offscreen") return;
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("cannot open {}: {}", address, SDL_GetError());
}

}  // namespace host
