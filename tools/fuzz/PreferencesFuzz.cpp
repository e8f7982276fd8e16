// Feeds preference files to the preferences. They load once a run, so each input goes through the same steps as that
// load and the reads after it.
#include <map>

#include "FuzzHost.h"
#include "host/storage/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost::Start();
    using Entries = std::map<std::string, host::Value, std::less<>>;
    Entries entries;
    try {
        entries = host::FromJson<Entries>(FuzzHost::Bytes(data, size));
    } catch (const host::Error&) {
        return 0;
    }
    for (const auto& [key, value] : entries) {
        // As Preferences reads them: what holds another kind of value reads as the fallback.
        try {
            (void)host::FromValue<int>(value);
        } catch (const host::ContentError&) {
        }
        try {
            (void)host::FromValue<float>(value);
        } catch (const host::ContentError&) {
        }
        try {
            (void)host::FromValue<std::string>(value);
        } catch (const host::ContentError&) {
        }
    }
    // And what was read is written back whole.
    if (host::FromJson<Entries>(host::ToJson(entries)).size() != entries.size()) std::abort();
    return 0;
}
