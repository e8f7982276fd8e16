#include "host/core/Ref.h"

#include "host/core/Error.h"
#include "host/core/TypeName.h"

namespace host {

void detail::RaiseEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // The asterisk.
    throw Error("used an empty reference to a {}", name);
}

}  // namespace host
