/*
 * Encrypts text to Base64 and back under one shared key. ECB takes no starting value, so a text
 * has a single cipher per key, which lets BasePref find a record by its encrypted name.
 */
#include "orvane/socket/EncryptUtils.h"

#include "host/content/Config.h"
#include "host/storage/Crypto.h"

namespace Orvane {

std::string EncryptUtils::Encrypt(std::string_view text) {
    return host::EncodeBase64(host::EncryptTripleDesEcb(host::Md5(Key()), text));
}

std::optional<std::string> EncryptUtils::Decrypt(std::string_view cipher) {
    const std::optional<std::string> bytes = host::DecodeBase64(cipher);
    if (!bytes) return std::nullopt;
    return host::DecryptTripleDesEcb(host::Md5(Key()), *bytes);
}

// The setting is read once, on the first call. Callers get the string itself, so a replaced key
// holds from the next call on, and records stored under the old one are no longer found.
std::string& EncryptUtils::Key() {
    static std::string key = host::Config::Get("remotePrefKey");
    return key;
}

}  // namespace Orvane
