#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "host/core/Color.h"
#include "host/core/Log.h"
#include "host/core/Object.h"
#include "host/core/TypeName.h"

namespace Kivro {

// Writes coloured lines to the log. A header without a colour gets a hue of its own, which it keeps for the run.
class LDebug {
public:
    using Tint = std::optional<host::Color>;

    // Anything that has a text form.
    struct Text {
        template <class T>
        requires fmt::is_formattable<T>::value Text(const T& value) : text(fmt::format("{}", value)) {}
        Text(const host::Object& object) : text(object.Label()) {}

        std::string text;
    };

    static std::string GetLog(const Text& message, Tint color = {});
    static std::string GetLog(const Text& header, const Text& message, Tint headerColor = {});

    static void Log(const Text& message, Tint color = {});
    static void LogWarning(const Text& message, Tint color = {});
    static void LogError(const Text& message, Tint color = {});

    static void Log(const Text& header, const Text& message, Tint headerColor = {});
    static void LogWarning(const Text& header, const Text& message, Tint headerColor = {});
    static void LogError(const Text& header, const Text& message, Tint headerColor = {});

    // The header is the type's full name.
    template <class T>
    static void Log(const Text& message, Tint headerColor = {}) {
        Log(host::FullTypeName<T>(), message, headerColor);
    }
    template <class T>
    static void LogWarning(const Text& message, Tint headerColor = {}) {
        LogWarning(host::FullTypeName<T>(), message, headerColor);
    }
    template <class T>
    static void LogError(const Text& message, Tint headerColor = {}) {
        LogError(host::FullTypeName<T>(), message, headerColor);
    }
};

}  // namespace Kivro
