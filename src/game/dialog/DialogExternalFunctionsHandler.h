#pragma once

#include <functional>
#include <map>
#include <string>

namespace talvenor {

// The game's functions that a dialogue may call by name on its last sentence. Each binding runs at most once.
class DialogExternalFunctionsHandler {
public:
    using Function = std::function<void()>;

    // A name that is bound already keeps its first function.
    void BindExternalFunction(const std::string& funcName, Function externalFunction);
    // Runs the function and unbinds it. An unknown name only warns.
    void CallExternalFunction(const std::string& funcName);
    void RemoveAllExternalFunction() { _externals.clear(); }

private:
    std::map<std::string, Function, std::less<>> _externals;
};

}  // namespace talvenor
