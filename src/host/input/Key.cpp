/*
 * Reads keys by bringing a name into the spelling of its enumerator.
 */
#include "host/input/Key.h"

#include <cctype>

namespace host {

std::optional<Key> ParseKey(std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::string spelling;
    for (const unsigned char letter : name) {
        spelling += static_cast<char>(spelling.empty() ? std::toupper(letter) : std::tolower(letter));
    }
    // An enumerator cannot begin with a digit, so "1" is looked up as "Digit1", while "SPACE" has
    // become "Space" above.
    return ParseEnum<Key>(std::isdigit(static_cast<unsigned char>(name.front())) ? "Digit" + spelling : spelling);
}

void Codec<Key>::Read(const Value& value, Key& key, const ReadContext&) {
    const std::optional<Key> parsed = ParseKey(value.AsText());
    if (!parsed) value.FailExpected("a key such as F, 1, Space or Left");
    key = *parsed;
}

}  // namespace host
