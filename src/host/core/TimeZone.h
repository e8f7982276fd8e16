#pragma once

#include <string>

namespace host {

// The name of the device's time zone, such as "Europe/Lisbon", or "UTC" if the system does not say.
std::string LocalTimeZoneName();

}  // namespace host
