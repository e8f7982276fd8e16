#include "host/core/Log.h"

#include <cstdio>
#include <mutex>

#include "host/core/Enum.h"
#include "host/core/Immortal.h"

namespace host {
namespace {

struct Output {
    std::mutex mutex;  // Outside services may log from threads of their own.
    Log::Sink sink;
};

Output& TheOutput() {
    static Immortal<Output> output;
    return *output;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (output.sink) return output.sink(level, message);
    std::fputs(fmt::format("[{}] {}\n", EnumName(level), message).c_str(), stderr);
}

void Log::SetSink(Sink sink) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.sink = std::move(sink);
}

}  // namespace host
