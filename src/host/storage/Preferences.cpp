/*
 * Keeps the settings as one sorted map in memory, loaded from preferences.json at the first
 * access. Reads are answered from the map alone, while a change updates it and then rewrites the
 * whole file. The data folder must be set before that first access, since the file is not loaded
 * again.
 */
#include "host/storage/Preferences.h"

#include "host/core/Immortal.h"
#include "host/core/Log.h"
#include "host/storage/Files.h"
#include "host/storage/Json.h"

namespace host {
namespace {

using Entries = std::map<std::string, Value, std::less<>>;

std::filesystem::path FilePath() {
    return Files::DataFolder() / "preferences.json";
}

Entries Load() {
    try {
        const auto text = Files::Read(FilePath());
        return text ? FromJson<Entries>(*text) : Entries();
    } catch (const Error& error) {
        // One line says what is wrong and where the player's settings went.
        try {
            // This has to happen before the next Save, which would overwrite the damaged file.
            Files::KeepDamaged(FilePath());
            Log::Warning("The preferences are unreadable, kept as {}.damaged, and start afresh: {}",
                         FilePath().filename().string(), error.what());
        } catch (const Error& keeping) {
            Log::Warning("The preferences are unreadable and start afresh: {}; {}", error.what(), keeping.what());
        }
    }
    return {};
}

Entries& TheEntries() {
    static Immortal<std::optional<Entries>> entries;
    // The optional tells "not loaded yet" from "loaded and empty", so a missing file is looked for
    // only once.
    if (!*entries) *entries = Load();
    return **entries;
}

void Save() {
    try {
        Files::WriteAtomically(FilePath(), ToJson(TheEntries()) + "\n");
    } catch (const Error& error) {
        // The map keeps the change, so the next successful save writes it too.
        Log::Warning("The preferences were not saved: {}", error.what());
    }
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = TheEntries().find(key);
    try {
        // A value of another kind makes the conversion throw; the fallback is returned and the
        // stored value stays as it is.
        return found == TheEntries().end() ? fallback : FromValue<T>(found->second);
    } catch (const ContentError&) {
        return fallback;
    }
}

void Set(std::string_view key, Value value) {
    TheEntries()[std::string(key)] = std::move(value);
    Save();
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    // True for a value of whatever kind, so a getter may still answer its fallback.
    return TheEntries().contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::Remove(std::string_view key) {
    // Removing an absent key leaves the file untouched.
    if (TheEntries().erase(std::string(key)) > 0) Save();
}

}  // namespace host
