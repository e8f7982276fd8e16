#pragma once

#include <map>
#include <string>
#include <string_view>

namespace host {
class Fields;
}

namespace com::orvane::sdk::message {

// A player as the server describes them, with the properties that were asked for.
struct UserInfo {
    void Describe(host::Fields& field);

    // The text, or `def` when absent.
    std::string GetProperty(std::string_view key, std::string def = {}) const;
    // The parsed value, or `def` when absent or not of that kind.
    int GetIntProperty(std::string_view key, int def = 0) const;
    float GetFloatProperty(std::string_view key, float def = 0) const;
    double GetDoubleProperty(std::string_view key, double def = 0) const;
    bool GetBooleanProperty(std::string_view key, bool def = false) const;

    std::string id;
    int rank = 0;
    std::string country;
    std::map<std::string, std::string, std::less<>> properties;
};

}  // namespace com::orvane::sdk::message
