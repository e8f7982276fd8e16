#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OrvaneCommon {

// Preferences kept encrypted under "anticheat_" + key: two-key triple DES in ECB mode with PKCS#7 padding, keyed by the
// MD5 digest of `key`, written as Base64. It keeps casual hands off the stored values; it is no secret. A stored value
// that cannot be decrypted or read is logged and taken as absent.
class AntiCheatPref {
public:
    static constexpr std::string_view prefix = "anticheat_";

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string def = {});
    // Nothing when the key is absent, empty or unreadable.
    static std::optional<std::string> FindString(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int def = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float def = 0);

    static std::string Encrypt(std::string_view text);
    // Nothing if the text is not such a cipher under the current key.
    static std::optional<std::string> Decrypt(std::string_view text);

    // Twelve lower-case letters, from the setting `antiCheatKey` unless set otherwise.
    static std::string& key();

private:
    template <class Number>
    static Number GetNumber(std::string_view key, Number def);
};

}  // namespace OrvaneCommon
