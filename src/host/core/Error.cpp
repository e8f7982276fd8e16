/*
 * Keeps one count for the whole process, which goes up before the message is logged.
 */
#include "host/core/Error.h"

#include "host/core/Log.h"

namespace host {
namespace {

int s_caughtErrors = 0;

}  // namespace

void ReportCaughtError(std::string_view label, const std::exception& error) {
    ++s_caughtErrors;
    Log::Error("{}: {}", label, error.what());
}

int CaughtErrorCount() {
    return s_caughtErrors;
}

}  // namespace host
