/*
 * Small string helpers; the views that Trim and Split return point into the caller's text and hold
 * only while that text does.
 */
#include "host/core/Text.h"

#include <algorithm>

namespace host {

std::string_view Trim(std::string_view text, std::string_view characters) {
    // In a text of nothing but these characters the search gives npos, which min cuts to the size.
    // Below, npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

std::string Without(std::string_view text, char character) {
    std::string result(text);
    std::erase(result, character);
    return result;
}

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains the placeholder is
    // not replaced again.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace host
