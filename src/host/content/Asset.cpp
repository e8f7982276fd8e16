/*
 * Reads an asset's described fields through the codec for Object.
 */
#include "host/content/Asset.h"

#include "host/content/Fields.h"

namespace host {

void Asset::Read(const Value& value) {
    ReadValue<Object>(value, *this);
}

}  // namespace host
