#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/core/Log.h"
#include "host/core/TypeName.h"
#include "host/storage/Json.h"
#include "orvane/common/AntiCheatPref.h"

namespace OrvaneCommon {

// The preference key of a stored record: `static constexpr DataAttribute kData{"key"};` on the record class.
struct DataAttribute {
    std::string_view pref;
};

// A record kept as encrypted JSON through AntiCheatPref. A stored text that cannot be read is logged, and a fresh
// record takes its place.
template <class T>
class DataBase {
public:
    virtual ~DataBase() = default;

    static inline std::unique_ptr<T> INSTANCE;

    static void Init() {
        INSTANCE = std::make_unique<T>();
        if (const std::optional<std::string> stored = AntiCheatPref::FindString(Pref())) {
            try {
                const host::Value value = host::ParseJson(*stored);
                if (!value.IsMap()) value.FailExpected("an object");
                INSTANCE = std::make_unique<T>(host::FromValue<T>(value, host::kLenient));
            } catch (const host::Error& error) {
                host::Log::Error("The stored {} is unreadable and starts afresh: {}", host::FullTypeName<T>(),
                                 error.what());
            }
        }
        INSTANCE->InitData();
    }

    static void Save() {
        if (INSTANCE) AntiCheatPref::SetString(Pref(), host::ToJson(*INSTANCE));
    }

    // Empty, and logged, for a class that names no key.
    static const std::string& Pref() {
        if (!pref) {
            if constexpr (requires { T::kData.pref; }) {
                pref = std::string(T::kData.pref);
            } else {
                host::Log::Error("Cannot find atrtribute: {}", host::FullTypeName<T>());
                return kNone;
            }
        }
        return *pref;
    }

    virtual void InitData() {}

private:
    static inline const std::string kNone;
    static inline std::optional<std::string> pref;
};

}  // namespace OrvaneCommon
