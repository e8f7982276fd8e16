#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Orvane {

// A key or a value of an event. The event log's server is told its type.
using LogValue =
    std::variant<std::string, int32_t, float, bool, int64_t, double, std::vector<std::string>, std::vector<int32_t>,
                 std::vector<float>, std::vector<bool>, std::vector<int64_t>, std::vector<double>>;

// Key, value, key, value, and so on. A last key without a value is dropped.
using KeyValues = std::vector<LogValue>;

// A truth value reads "True" or "False", and the items of a list are joined by ";".
std::string ToText(const LogValue& value);
// The pairs of the first list, and then those of the second.
KeyValues Join(KeyValues first, const KeyValues& second);

}  // namespace Orvane
