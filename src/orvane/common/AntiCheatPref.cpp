#include "orvane/common/AntiCheatPref.h"

#include "host/content/Config.h"
#include "host/core/Log.h"
#include "host/core/ParseNumber.h"
#include "host/storage/Crypto.h"
#include "host/storage/Preferences.h"

namespace OrvaneCommon {
namespace {

std::string StoredKey(std::string_view key) {
    return std::string(AntiCheatPref::prefix) + std::string(key);
}

}  // namespace

std::string& AntiCheatPref::key() {
    static std::string cipherKey = host::Config::Get("antiCheatKey");
    return cipherKey;
}

std::string AntiCheatPref::Encrypt(std::string_view text) {
    return host::EncodeBase64(host::EncryptTripleDesEcb(host::Md5(key()), text));
}

std::optional<std::string> AntiCheatPref::Decrypt(std::string_view text) {
    const std::optional<std::string> bytes = host::DecodeBase64(text);
    if (!bytes) return std::nullopt;
    return host::DecryptTripleDesEcb(host::Md5(key()), *bytes);
}

void AntiCheatPref::SetString(std::string_view key, std::string_view value) {
    host::Preferences::SetText(StoredKey(key), Encrypt(value));
}

std::optional<std::string> AntiCheatPref::FindString(std::string_view key) {
    const std::string stored = host::Preferences::GetText(StoredKey(key));
    if (stored.empty()) return std::nullopt;
    std::optional<std::string> plain = Decrypt(stored);
    if (!plain) host::Log::Error("The stored value of '{}' cannot be decrypted and is ignored", key);
    return plain;
}

std::string AntiCheatPref::GetString(std::string_view key, std::string def) {
    return FindString(key).value_or(std::move(def));
}

template <class Number>
Number AntiCheatPref::GetNumber(std::string_view key, Number def) {
    const std::optional<std::string> text = FindString(key);
    if (!text) return def;
    Number number{};
    if (host::ParseNumber(*text, number)) return number;
    host::Log::Error("The stored value of '{}' is not a number and is ignored", key);
    return def;
}

void AntiCheatPref::SetInt(std::string_view key, int value) {
    SetString(key, fmt::format("{}", value));
}

int AntiCheatPref::GetInt(std::string_view key, int def) {
    return GetNumber(key, def);
}

void AntiCheatPref::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::format("{}", value));
}

float AntiCheatPref::GetFloat(std::string_view key, float def) {
    return GetNumber(key, def);
}

}  // namespace OrvaneCommon
