#pragma once

#include <charconv>
#include <string_view>

namespace host {

// Answers whether the whole text is one number that fits, whatever the locale.
template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace host
