#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Without any of these characters at either end.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
// Keeps empty parts, so there is always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Without(std::string_view text, char character);
// With every placeholder, such as the "{NAME}" of a translation, replaced by the value.
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);
// For ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace host
