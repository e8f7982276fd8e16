/*
 * Reports events to the attribution service under their tokens, and ad revenue without one. Both
 * turn their flat list of keys and values into pairs of texts first.
 */
#include "orvane/socket/AttributionLogger.h"

#include "host/services/Attribution.h"
#include "host/services/Service.h"

namespace Orvane {
namespace {

// Keeps the order and any repeated keys. A last key without a value is dropped: of three entries,
// only the first two make a pair.
host::Attribution::Parameters TextPairs(const KeyValues& keyValues) {
    host::Attribution::Parameters pairs;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < keyValues.size(); i += 2)
        pairs.emplace_back(ToText(keyValues[i]), ToText(keyValues[i + 1]));
    return pairs;
}

}  // namespace

void AttributionLogger::Describe(host::Fields& field) {
    field("eventToTokens", eventToTokens);
}

void AttributionLogger::Log(std::string_view eventName, const KeyValues& parameters) {
    // The map's std::less<> lets it search by string_view without building a string. An event that
    // has no token is skipped silently.
    const auto found = eventToTokens.find(eventName);
    if (found != eventToTokens.end())
        host::Service<host::Attribution>::Get().TrackEvent(found->second, TextPairs(parameters));
}

void AttributionLogger::LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                                     const KeyValues& otherParameters) {
    host::Service<host::Attribution>::Get().TrackAdRevenue({.source = std::string(source),
                                                            .amount = revenue,
                                                            .currency = std::string(currencyCode),
                                                            .parameters = TextPairs(otherParameters)});
}

}  // namespace Orvane
