#pragma once

#include <string>

#include "host/content/Value.h"

namespace host {

// Reads a YAML document. Every value, and any ContentError, names `fileName` and its line.
Value ParseYaml(const std::string& text, const std::string& fileName);

}  // namespace host
