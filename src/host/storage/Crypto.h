#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

inline constexpr size_t kSha256Size = 32;
inline constexpr size_t kMd5Size = 16;

// Both answer raw bytes.
std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

// Two-key triple DES in ECB mode with PKCS#7 padding: the 16-byte key is the first key followed by the second, and the
// first is used again as the third. Unfit for secrets, but it reads and writes what older stores hold.
std::string EncryptTripleDesEcb(std::string_view key, std::string_view plain);
// Nothing if the text is not a whole number of blocks, or its padding is wrong.
std::optional<std::string> DecryptTripleDesEcb(std::string_view key, std::string_view cipher);

// Standard Base64 with padding, on one line.
std::string EncodeBase64(std::string_view bytes);
// Nothing if the text is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);
// Unlike Random(), these cannot be predicted and do not follow the game's seed.
std::string StrongRandomBytes(size_t count);

}  // namespace host
