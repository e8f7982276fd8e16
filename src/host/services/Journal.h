#pragma once

#include <string>

#include "host/content/Value.h"

namespace host {

// A file in the data folder with one JSON record to a line. When it is full it becomes "<name>.old", in place of the
// one before, so the two never outgrow twice the limit. Trouble with the file is only logged.
class Journal {
public:
    static constexpr size_t kMostBytes = 256 << 10;

    explicit Journal(std::string name) : _name(std::move(name)) {}

    // Adds the field "time", in seconds since 1970.
    void Append(Value record) const;

private:
    std::string _name;
};

}  // namespace host
