#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

class JavaObject;

// Dropping the last handle releases the object.
using JavaHandle = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string, std::vector<int32_t>,
                               std::vector<int64_t>, JavaHandle>;

// A Java object or, for its static members, a Java class. A call that fails raises an Error.
class JavaObject {
public:
    using Arguments = std::vector<JavaValue>;

    virtual ~JavaObject() = default;

    // The types of the arguments pick the overload.
    virtual JavaValue Call(std::string_view method, const Arguments& arguments = {}) = 0;
    virtual JavaValue GetField(std::string_view name) = 0;
};

// The way to the services of an Android device.
class JavaBridge {
public:
    // Null where nothing offers those services.
    static JavaBridge* Current();
    static void Install(std::unique_ptr<JavaBridge> bridge);

    virtual ~JavaBridge() = default;

    virtual JavaHandle FindClass(std::string_view name) = 0;
    // The activity that the game runs in, or null.
    virtual JavaHandle Activity() = 0;
    // The device's plain buzz.
    virtual void Vibrate() = 0;
};

}  // namespace host
