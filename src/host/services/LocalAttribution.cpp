/*
 * Funnels the start, events and ad revenue through Track, which writes them to the journal, or
 * drops them while the settings have no app token. The device identifier does not depend on those
 * settings.
 */
#include "host/services/LocalAttribution.h"

#include "host/core/Enum.h"
#include "host/core/Log.h"
#include "host/storage/Crypto.h"
#include "host/storage/Preferences.h"

namespace host {
namespace {

constexpr std::string_view kDeviceIdKey = "LocalAttribution.deviceId";
constexpr size_t kDeviceIdBytes = 16;

}  // namespace

void LocalAttribution::Start(const Settings& settings) {
    // Stored before the first record, because Track looks for the token in them.
    _settings = settings;
    Track("start", Value::Map({{"environment", EnumName(settings.environment)}}), {});
}

void LocalAttribution::TrackEvent(const std::string& token, const Parameters& parameters) {
    Track("event", Value::Map({{"token", token}}), parameters);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Track("adRevenue",
          Value::Map({{"source", revenue.source},
                      {"amount", revenue.amount},
                      {"currency", revenue.currency},
                      {"network", revenue.network},
                      {"unitId", revenue.unitId},
                      {"placement", revenue.placement}}),
          revenue.parameters);
}

Task<std::string> LocalAttribution::DeviceId() {
    if (!Preferences::Has(kDeviceIdKey)) {
        std::string id;
        // Two digits a byte make 32 characters; the padding turns 10 into "0a" and so keeps the
        // length fixed.
        for (const unsigned char byte : StrongRandomBytes(kDeviceIdBytes)) id += fmt::format("{:02x}", byte);
        Preferences::SetText(kDeviceIdKey, id);
    }
    co_return Preferences::GetText(kDeviceIdKey);
}

void LocalAttribution::Track(std::string_view kind, Value record, const Parameters& parameters) const {
    if (_settings.appToken.empty()) return;
    if (_settings.isLogging) Log::Info("Attribution: {}", kind);
    // The parameters get a map of their own, so that one named "kind" or "token" cannot overwrite
    // a field of the record.
    Value named = Value::Map();
    for (const auto& [name, text] : parameters) named.Set(name, text);
    record.Set("kind", kind);
    record.Set("parameters", std::move(named));
    _journal.Append(std::move(record));
}

}  // namespace host
