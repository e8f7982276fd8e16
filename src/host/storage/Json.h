#pragma once

#include <string>
#include <string_view>

#include "host/content/Fields.h"

namespace host {

// In bytes: what a server may send and still be parsed within a frame.
inline constexpr size_t kLargestRemoteJson = 64 << 10;

// The parsers take outside input: anything malformed, or nested absurdly deep, raises an Error.
Value ParseJson(std::string_view text);
Value ParseCbor(std::string_view bytes);
// One line. Text that is not UTF-8 is mended with replacement characters.
std::string WriteJson(const Value& value);
std::string WriteCbor(const Value& value);

// Reads a described record. Unknown fields are ignored, and missing ones keep their defaults.
template <class T>
T FromJson(std::string_view text) {
    return FromValue<T>(ParseJson(text), kLenient);
}

template <class T>
std::string ToJson(const T& record) {
    return WriteJson(ToValue(record));
}

}  // namespace host
