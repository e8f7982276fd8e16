#pragma once

#include <memory>
#include <string>

#include "host/core/Log.h"
#include "host/core/TypeName.h"
#include "host/storage/Json.h"
#include "host/storage/Preferences.h"
#include "orvane/socket/EncryptUtils.h"

namespace Orvane {

// A record kept whole as encrypted JSON in the preferences, loaded on first use. The record names itself with
// `static constexpr std::string_view kPref = "name";`, and the preference key is that name encrypted.
template <class T>
class BasePref {
public:
    virtual ~BasePref() = default;

    // A stored text that cannot be decrypted or read is logged, and a fresh record takes its place.
    static T& Instance() {
        if (!s_instance) {
            s_instance = std::make_unique<T>(Load());
            s_instance->Init();
        }
        return *s_instance;
    }

    void Save() {
        host::Preferences::SetText(PrefKey(), EncryptUtils::Encrypt(host::ToJson(static_cast<const T&>(*this))));
    }

    virtual void Init() {}

private:
    static std::string PrefKey() { return EncryptUtils::Encrypt(T::kPref); }

    static T Load() {
        const std::string stored = host::Preferences::GetText(PrefKey());
        if (EncryptUtils::IsNullOrEmpty(stored)) return host::FromJson<T>("{}");
        const std::optional<std::string> json = EncryptUtils::Decrypt(stored);
        try {
            if (!json) throw host::Error("it cannot be decrypted");
            const host::Value value = host::ParseJson(*json);
            if (!value.IsMap()) value.FailExpected("an object");
            return host::FromValue<T>(value, host::kLenient);
        } catch (const host::Error& error) {
            host::Log::Error("The stored {} is unreadable and starts afresh: {}", host::TypeName<T>(), error.what());
            return T();
        }
    }

    static inline std::unique_ptr<T> s_instance;
};

}  // namespace Orvane
