#include "host/storage/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "host/core/Error.h"

namespace host {
namespace {

unsigned char* BytesOf(std::string& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.data());
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(kSha256Size, '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), BytesOf(digest), nullptr, EVP_sha256(), nullptr) != 1) {
        throw Error("SHA-256 is not available");
    }
    return digest;
}

std::string StrongRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(BytesOf(bytes), static_cast<int>(count)) != 1) throw Error("no strong random source is available");
    return bytes;
}

}  // namespace host
