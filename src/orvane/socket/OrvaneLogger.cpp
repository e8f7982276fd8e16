/*
 * Fans each event and ad revenue out to the loggers of its object. On creation it becomes the
 * shared instance and collects the sibling components that are loggers; others can join later
 * through AddLogger. Each report then walks a copy of that list, in the order of joining.
 */
#include "orvane/socket/OrvaneLogger.h"

#include "orvane/socket/JsonEncoder.h"

namespace Orvane {
namespace {

struct ToJsonValue {
    host::Value operator()(const std::string& text) const { return text; }
    host::Value operator()(const auto& number) const { return number; }

    // More specialized than the generic overload, so lists come here; each item goes through the
    // visitor again.
    template <class T>
    host::Value operator()(const std::vector<T>& list) const {
        host::Value value = host::Value::List();
        for (const T& item : list) value.Append((*this)(item));
        return value;
    }
};

}  // namespace

void OrvaneLogger::OnCreate() {
    s_instance = this;
    GetObject().KeepAcrossLoads();
    for (const std::unique_ptr<host::Component>& component : GetObject().Components()) {
        // Leaving itself out matters: as a logger in its own list, it would call itself without
        // end.
        if (component.get() != this && dynamic_cast<ILogger*>(component.get())) AddLogger(*component);
    }
}

void OrvaneLogger::AddLogger(host::Component& logger) {
    auto* asLogger = dynamic_cast<ILogger*>(&logger);
    if (!asLogger) throw host::Error("{} is not a logger", logger.Label());
    // The component tells whether the logger still lives, and the second pointer spares a cast on
    // each call. Repeats aren't filtered, so a component added twice gets each event twice.
    loggers.push_back({&logger, asLogger});
}

// The log line shows the parameters as one flat array, such as ["level",3], and is written before
// any logger runs.
void OrvaneLogger::Log(std::string_view eventName, const KeyValues& parameters) {
    std::vector<host::Value> shown;
    for (const LogValue& parameter : parameters) shown.push_back(std::visit(ToJsonValue(), parameter));
    host::Log::Info("OrvaneLogger: eventName={}, params={}", eventName, JsonEncoder::Encode(shown));
    ForEachLogger([&](ILogger& logger) { logger.Log(eventName, parameters); });
}

void OrvaneLogger::LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                                const KeyValues& otherParameters) {
    ForEachLogger([&](ILogger& logger) { logger.LogAdRevenue(source, revenue, currencyCode, otherParameters); });
}

// As the walk is over a copy, a logger added during an event gets its first call with the next
// one.
template <class Call>
void OrvaneLogger::ForEachLogger(Call call) {
    // A logger may add another meanwhile.
    const std::vector<Entry> current = loggers;
    for (const Entry& entry : current) {
        // The plain logger pointer would dangle once its component is gone, so the reference is
        // tested first.
        if (entry.component) call(*entry.logger);
    }
}

}  // namespace Orvane
