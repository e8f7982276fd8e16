#include "game/dialog/DialogExternalFunctionsHandler.h"

#include "host/core/Log.h"

namespace talvenor {

void DialogExternalFunctionsHandler::BindExternalFunction(const std::string& funcName, Function externalFunction) {
    if (!_externals.try_emplace(funcName, std::move(externalFunction)).second)
        host::Log::Warning("This function ({}) is already binded", funcName);
}

void DialogExternalFunctionsHandler::CallExternalFunction(const std::string& funcName) {
    auto found = _externals.find(funcName);
    if (found == _externals.end()) return host::Log::Warning("There is no function with name '{}'", funcName);
    // Unbound first, so that the function may bind its name again, or clear the table.
    Function function = std::move(found->second);
    _externals.erase(found);
    if (function) function();
}

}  // namespace talvenor
