#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "host/core/Object.h"

namespace host {

// A failure that ends the handler it happens in, but not the game.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Logs an error that was caught on behalf of the object with this label, and counts it.
void ReportCaughtError(std::string_view label, const std::exception& error);
// Tests and playtests fail when this is not 0.
int CaughtErrorCount();

// Runs a handler of `owner`, which must stay in memory meanwhile. An error is reported and goes no further.
template <class Handler>
void Guarded(const Object& owner, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ReportCaughtError(owner.Label(), error);
    }
}

}  // namespace host
