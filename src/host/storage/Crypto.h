#pragma once

#include <string>
#include <string_view>

namespace host {

inline constexpr size_t kSha256Size = 32;

// Both answer raw bytes.
std::string Sha256(std::string_view bytes);
// Unlike Random(), these cannot be predicted and do not follow the game's seed.
std::string StrongRandomBytes(size_t count);

}  // namespace host
