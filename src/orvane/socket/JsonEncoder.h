#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/content/Value.h"

namespace Orvane {

// How the socket connection writes and reads its messages: as JSON.
class JsonEncoder {
public:
    // A list of objects, as one JSON array.
    static std::string Encode(const std::vector<host::Value>& list);
    // Raises an Error for text that is not JSON.
    static host::Value Decode(std::string_view json);
};

}  // namespace Orvane
