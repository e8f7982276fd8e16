/*
 * Turns a flat list of keys and values into a map of typed parameters and logs it under the
 * event's name.
 */
#include "orvane/socket/AnalyticsLogger.h"

#include "host/services/Analytics.h"
#include "host/services/Service.h"

namespace Orvane {
namespace {

// Whole numbers and reals keep their kind; anything else goes as its text.
struct ToParameter {
    // On an exact match a plain overload beats the generic one below, so a type keeps its kind
    // only if it is listed here.
    host::Value operator()(int32_t number) const { return number; }
    host::Value operator()(int64_t number) const { return number; }
    host::Value operator()(float number) const { return number; }
    host::Value operator()(double number) const { return number; }
    host::Value operator()(const auto& other) const { return ToText(other); }
};

}  // namespace

// An empty or odd list doesn't stop the event, which then goes without parameters: {"level", 3}
// gives level = 3, but {"level", 3, "mode"} gives none at all.
void AnalyticsLogger::Log(std::string_view eventName, const KeyValues& parameters) {
    host::Value named = host::Value::Map();
    if (!parameters.empty() && parameters.size() % 2 == 0) {
        for (size_t i = 0; i < parameters.size(); i += 2) {
            named.Set(ToText(parameters[i]), std::visit(ToParameter(), parameters[i + 1]));
        }
    }
    host::Service<host::Analytics>::Get().LogEvent(eventName, named);
}

}  // namespace Orvane
