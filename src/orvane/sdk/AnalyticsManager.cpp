/*
 * Brings up analytics first and the remote configuration after it, in one routine started by Init.
 * Start checks the dependencies, opens the gate for Log, sends the login event and then waits for
 * the fetch. LoadRemoteConfig turns the active values into a new RemoteConfig and tells the
 * listeners. The getters for single values bypass that record and read the service directly.
 */
#include "orvane/sdk/AnalyticsManager.h"

#include "host/core/Enum.h"
#include "host/core/Log.h"
#include "host/core/ParseNumber.h"
#include "host/core/Routines.h"
#include "host/core/Text.h"
#include "host/services/Analytics.h"
#include "host/services/RemoteValues.h"
#include "host/services/Service.h"
#include "host/storage/Json.h"
#include "orvane/sdk/RemoteConfig.h"

namespace Orvane {

using host::Analytics;
using host::RemoteValues;
using host::Service;
using host::Value;

namespace {

constexpr RemoteValues::Settings kFetchSettings{.fetchTimeout = std::chrono::seconds(10),
                                                .minimumFetchInterval = std::chrono::seconds(1)};

// Each step of the fetch follows the one before, whatever came of that.
host::Routine Attempt(host::Routine step) {
    try {
        co_await step;
    } catch (const host::Error& error) {
        host::Log::Warning("Remote configuration: {}", error.what());
    }
}

// Empty for a key that the service does not hold, and nothing if the service fails.
std::optional<std::string> ReadRemote(const std::string& key) {
    try {
        return Service<RemoteValues>::Get().Active()[key];
    } catch (const host::Error&) {
        return std::nullopt;
    }
}

template <class Number>
Number ReadRemoteNumber(const std::string& key, Number def) {
    Number number{};
    // A failing service reads as empty text here, so it ends in the default just as malformed text
    // does.
    return host::ParseNumber(ReadRemote(key).value_or(""), number) ? number : def;
}

// Every remote value is text, and the field that it fills says what it stands for.
Value FromRemoteText(const std::string& text) {
    for (const char* truth : {"true", "false"}) {
        // Returns the lower-case literal and not the text received, so "TRUE" and "True" both
        // become the same truth value.
        if (host::EqualsIgnoringCase(text, truth)) return Value::Unquoted(truth);
    }
    return Value::Unquoted(text);
}

}  // namespace

void AnalyticsManager::Init() {
    // The class has no instances, so the routine needs an owner of its own that lasts as long as
    // the program.
    static host::Immortal<host::Object> owner;
    host::Log::Info("AnalyticsManager Init");
    host::StartTask(*owner, Start());
}

host::Routine AnalyticsManager::Start() {
    const Analytics::Status status = co_await Service<Analytics>::Get().CheckDependencies();
    host::Log::Info("Analytics dependencies: {}", host::EnumName(status));
    s_isReady = status == Analytics::Status::Available;
    // Without the dependencies the routine stops here: no login event is sent, nothing is fetched,
    // and RemoteConfig keeps the values it has.
    if (!s_isReady)
        co_return host::Log::Error("Could not resolve the analytics dependencies: {}", host::EnumName(status));
    EventLogin();
    co_await InitRemoteConfig();
}

void AnalyticsManager::Log(std::string_view eventName) {
    if (s_isReady) Service<Analytics>::Get().LogEvent(eventName, Value::Map({{"success", 1}}));
}

void AnalyticsManager::EventLogin() {
    Service<Analytics>::Get().LogEvent(Analytics::kLoginEvent, Value::Map());
}

host::Routine AnalyticsManager::InitRemoteConfig() {
    host::Log::Info("InitRemoteConfig");
    return FetchDataAsync();
}

host::Routine AnalyticsManager::FetchDataAsync() {
    host::Log::Info("Fetching the remote configuration");
    RemoteValues& service = Service<RemoteValues>::Get();
    // This local lives in the coroutine's frame, so it lasts until the awaited SetDefaults is
    // done.
    const RemoteValues::Map noDefaults;
    co_await Attempt(service.Configure(kFetchSettings));
    co_await Attempt(service.SetDefaults(noDefaults));
    co_await Attempt(service.FetchAndActivate());
    // Reached after a failed fetch too, and then works with whatever values the service has
    // active.
    LoadRemoteConfig();
}

void AnalyticsManager::LoadRemoteConfig() {
    host::Log::Info("LoadRemoteConfig");
    try {
        Value map = Value::Map();
        for (const auto& [key, text] : Service<RemoteValues>::Get().Active()) map.Set(key, FromRemoteText(text));
        // The conversion finishes before the assignment begins, so an error thrown by it cannot
        // leave the record half filled.
        RemoteConfig::CONFIG() = host::FromValue<RemoteConfig>(map, host::kLenient);
    } catch (const host::Error& error) {
        // Leaves before the event is raised, so listeners hear only of a record that was replaced.
        return host::Log::Error("The remote configuration cannot be read: {}", error.what());
    }
    // Must come before the event, because listeners may read the record as soon as they are
    // called.
    RemoteConfig::CONFIG().DecodeData();
    host::Log::Info("LoadRemoteConfig Complete: {}", host::ToJson(RemoteConfig::CONFIG()));
    eventRemoteConfigLoaded().Raise();
}

host::Event<>& AnalyticsManager::eventRemoteConfigLoaded() {
    // Created on the first call, so code that subscribes early in start-up finds it whatever the
    // order of initialisation.
    static host::Immortal<host::Event<>> event;
    return *event;
}

std::string AnalyticsManager::GetStringValueConfig(const std::string& key, const std::string& def) {
    // Two kinds of absence differ here. A service that answers with empty text gives `def` at
    // once, while one that fails gives the entry in defaultConfig, and `def` only if there is
    // none.
    if (const std::optional<std::string> text = ReadRemote(key)) return text->empty() ? def : *text;
    const auto fallback = defaultConfig.find(key);
    return fallback != defaultConfig.end() ? fallback->second : def;
}

int AnalyticsManager::GetIntValueConfig(const std::string& key, int def) {
    return static_cast<int>(ReadRemoteNumber<int64_t>(key, def));
}

bool AnalyticsManager::GetBoolValueConfig(const std::string& key, bool def) {
    // Goes through the same conversion as the full record, so letter case does not matter, and
    // text that yields no Bool gives the default.
    const Value value = FromRemoteText(ReadRemote(key).value_or(""));
    return value.GetKind() == Value::Kind::Bool ? value.AsBool() : def;
}

float AnalyticsManager::GetFloatValueConfig(const std::string& key, float def) {
    return ReadRemoteNumber(key, def);
}

}  // namespace Orvane
