#pragma once

#include "host/content/Value.h"

namespace playtest {

// The answers to the commands `state` and `tables`.
host::Value DescribeState();
host::Value DescribeTables();

}  // namespace playtest
