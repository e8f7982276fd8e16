/*
 * Reads a player's properties, which arrive as text, as the type the caller wants. The numeric
 * getters share ParseProperty, where the type of `def` picks the type to parse. A missing key and
 * unreadable text both give `def`, so a caller cannot tell them apart.
 */
#include "orvane/socket/UserInfo.h"

#include "host/content/Fields.h"
#include "host/core/ParseNumber.h"
#include "host/core/Text.h"

namespace com::orvane::sdk::message {
namespace {

template <class Number>
Number ParseProperty(const UserInfo& info, std::string_view key, Number def) {
    const auto found = info.properties.find(key);
    Number number{};
    // The key is tested first, so `found` is not dereferenced at the end of the map. A failed
    // parse returns `def`, whatever it left in `number`.
    return found != info.properties.end() && host::ParseNumber(found->second, number) ? number : def;
}

}  // namespace

void UserInfo::Describe(host::Fields& field) {
    field("id", id);
    field("rank", rank);
    field("country", country);
    field("properties", properties);
}

std::string UserInfo::GetProperty(std::string_view key, std::string def) const {
    const auto found = properties.find(key);
    return found != properties.end() ? found->second : def;
}

int UserInfo::GetIntProperty(std::string_view key, int def) const {
    return ParseProperty(*this, key, def);
}

float UserInfo::GetFloatProperty(std::string_view key, float def) const {
    return ParseProperty(*this, key, def);
}

double UserInfo::GetDoubleProperty(std::string_view key, double def) const {
    return ParseProperty(*this, key, def);
}

bool UserInfo::GetBooleanProperty(std::string_view key, bool def) const {
    const auto found = properties.find(key);
    if (found == properties.end()) return def;
    // Tries both words in turn: "TRUE" matches in the first pass and "False" in the second, while
    // "1" matches neither and gives `def`.
    for (const bool truth : {true, false}) {
        if (host::EqualsIgnoringCase(found->second, truth ? "true" : "false")) return truth;
    }
    return def;
}

}  // namespace com::orvane::sdk::message
