/*
 * Hashes, triple DES, Base64 and random bytes, each a thin layer over OpenSSL that carries binary
 * data in strings. A result is allocated at its full or largest size, filled in place by the
 * library, and cut to the length really written where that can differ. Input that does not decode
 * answers nothing, while a wrong key size or a library that cannot do its work raises an Error.
 */
#include "host/storage/Crypto.h"

#include <openssl/evp.h>

#include <openssl/rand.h>
#include <memory>

#include "host/core/Error.h"

namespace host {
namespace {

unsigned char* BytesOf(std::string& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.data());
}

const unsigned char* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

constexpr size_t kTripleDesKeySize = 16;
constexpr int kDesBlockSize = 8;

// Nothing if the cipher refuses the input, which happens only for a wrong padding on the way back.
std::optional<std::string> RunTripleDes(std::string_view key, std::string_view input, bool encrypt) {
    // The library takes the key as a bare pointer without a length, so a shorter one would be read
    // past its end.
    if (key.size() != kTripleDesKeySize) throw Error("a two-key triple DES key has 16 bytes, not {}", key.size());
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, BytesOf(key), nullptr, encrypt) != 1) {
        throw Error("triple DES is not available");
    }
    // Padding adds 1 to 8 bytes, so 16 bytes of input encrypt to 24, the whole of this buffer.
    std::string output(input.size() + kDesBlockSize, '\0');
    int written = 0;
    int last = 0;
    // The final call adds or checks the padding, and writes behind what the update wrote.
    if (EVP_CipherUpdate(context.get(), BytesOf(output), &written, BytesOf(input), static_cast<int>(input.size())) !=
            1 ||
        EVP_CipherFinal_ex(context.get(), BytesOf(output) + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
    return output;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(kSha256Size, '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), BytesOf(digest), nullptr, EVP_sha256(), nullptr) != 1) {
        throw Error("SHA-256 is not available");
    }
    return digest;
}

std::string Md5(std::string_view bytes) {
    std::string digest(kMd5Size, '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), BytesOf(digest), nullptr, EVP_md5(), nullptr) != 1) {
        throw Error("MD5 is not available");
    }
    return digest;
}

std::string EncryptTripleDesEcb(std::string_view key, std::string_view plain) {
    return RunTripleDes(key, plain, true).value();
}

std::optional<std::string> DecryptTripleDesEcb(std::string_view key, std::string_view cipher) {
    // Padding fills up at least one block, so even an empty text encrypts to 8 bytes and an empty
    // cipher text is never valid.
    if (cipher.empty() || cipher.size() % kDesBlockSize != 0) return std::nullopt;
    return RunTripleDes(key, cipher, false);
}

std::string EncodeBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, and the encoder adds a zero byte: 5 bytes
    // give 8 characters in a buffer of 9.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(BytesOf(text), BytesOf(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3 + 1, '\0');
    const int length = EVP_DecodeBlock(BytesOf(bytes), BytesOf(text), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    size_t padding = 0;
    // "TWE=" decodes to 3 bytes and has one padding character, which leaves the 2 bytes of "Ma".
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && padding < 2; --i) ++padding;
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

std::string StrongRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(BytesOf(bytes), static_cast<int>(count)) != 1) throw Error("no strong random source is available");
    return bytes;
}

}  // namespace host
