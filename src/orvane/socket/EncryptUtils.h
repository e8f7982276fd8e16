#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// The cipher of the socket logger's stored record: two-key triple DES in ECB mode with PKCS#7 padding, keyed by the MD5
// digest of `Key`, written as Base64. It keeps casual hands off the stored text; it is no secret.
class EncryptUtils {
public:
    static std::string Encrypt(std::string_view text);
    // Nothing if the text is not such a cipher under the current key.
    static std::optional<std::string> Decrypt(std::string_view cipher);
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    // Twenty letters and digits, from the setting `remotePrefKey` unless set otherwise.
    static std::string& Key();
};

}  // namespace Orvane
