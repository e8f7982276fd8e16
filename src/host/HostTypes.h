#pragma once

namespace host {

// Makes the host's own components known to content.
void RegisterHostTypes();

}  // namespace host
