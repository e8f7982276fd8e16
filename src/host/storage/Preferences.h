#pragma once

#include <string>
#include <string_view>

namespace host {

// Small settings by key, kept in the data folder. Every change is written at once, so a killed game keeps it.
// A key that is missing, or holds another kind of value, reads as the fallback. Trouble with the file is only logged.
class Preferences {
public:
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);
};

}  // namespace host
