#include "kivro/extensions/ExtensionsArray.h"

#include <cstring>
#include <limits>

#include "host/storage/Crypto.h"

namespace Kivro::ExtensionsArray {

int DrawStrongIndex(int count) {
    // Draws beyond the last whole multiple of the count would favour the low indices.
    const uint32_t limit = std::numeric_limits<uint32_t>::max() / count * count;
    uint32_t draw = 0;
    do {
        std::memcpy(&draw, host::StrongRandomBytes(sizeof(draw)).data(), sizeof(draw));
    } while (draw >= limit);
    return static_cast<int>(draw % count);
}

}  // namespace Kivro::ExtensionsArray
