#include "host/HostTypes.h"

#include "host/content/Types.h"

namespace host {

void RegisterHostTypes() {
    // Drawing.

    // Animation.

    // Physics and navigation.

    // Sound.

    // User interface.
}

}  // namespace host
