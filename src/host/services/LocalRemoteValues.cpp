/*
 * Lays fetched values over the defaults. They come from memory once this run has fetched, and
 * until then from the file that an earlier run kept.
 */
#include "host/services/LocalRemoteValues.h"

#include "host/content/Config.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/net/Http.h"
#include "host/storage/Files.h"
#include "host/storage/Json.h"

namespace host {
namespace {

std::filesystem::path KeptFile() {
    return Files::DataFolder() / "remote-values.json";
}

// A value that is not text stands for its JSON.
RemoteValues::Map Parse(std::string_view json) {
    if (json.size() > kLargestRemoteJson) throw Error("the remote values are too large");
    const Value object = ParseJson(json);
    if (!object.IsMap()) throw Error("the remote values are not a JSON object");
    RemoteValues::Map values;
    // The number 3 becomes the text 3, while a text is taken as it is, without quotes.
    for (const Value& entry : object.Entries())
        values[entry.Key()] = entry.IsText() ? entry.AsText() : WriteJson(entry);
    return values;
}

RemoteValues::Map ReadKept() {
    try {
        return Parse(Files::Read(KeptFile()).value_or("{}"));
    } catch (const Error& error) {
        // A damaged file costs only its values, since Active still adds the defaults.
        Log::Warning("The remote values of an earlier run cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace

Routine LocalRemoteValues::Configure(Settings settings) {
    _settings = settings;
    co_return;
}

Routine LocalRemoteValues::SetDefaults(Map defaults) {
    _defaults = std::move(defaults);
    co_return;
}

Routine LocalRemoteValues::FetchAndActivate() {
    const std::string url = Config::Get("remoteConfigUrl");
    if (url.empty() || IsFresh()) co_return;
    const HttpResponse response = co_await Http::Get(url, _settings.fetchTimeout);
    // The address is left out: it may hold a key.
    if (!response.IsSuccess()) throw Error("cannot fetch remoteConfigUrl: {}", response.error);
    // Parsing comes first and may throw, so a bad body changes neither the values, the fetch time
    // nor the kept file.
    _fetched = Parse(response.body);
    _fetchTime = Time::RealNow();
    Files::WriteAtomically(KeptFile(), response.body);
}

RemoteValues::Map LocalRemoteValues::Active() const {
    Map values = _fetched ? *_fetched : ReadKept();
    // insert skips keys that are there already: a fetched a=1 with defaults a=0 and b=2 gives a=1
    // and b=2.
    values.insert(_defaults.begin(), _defaults.end());
    return values;
}

bool LocalRemoteValues::IsFresh() const {
    // With an interval of 60 s, a fetch at 100 s stays fresh until 160 s.
    return _fetched && std::chrono::duration<double>(Time::RealNow() - _fetchTime) < _settings.minimumFetchInterval;
}

}  // namespace host
