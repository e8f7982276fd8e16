/*
 * Wraps a record's CBOR bytes in a signature and a SHA-256 checksum on the way to disk, and checks
 * both before parsing on the way back. A host::Error in a load or save ends as a warning, and a
 * load then answers false. Deletes drop their error codes.
 */
#include "kivro/data/LDataHelper.h"

#include "host/content/Assets.h"
#include "host/core/Log.h"
#include "host/storage/Crypto.h"
#include "host/storage/Files.h"
#include "host/storage/Json.h"

namespace Kivro {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSignature = "KVR1";

// The layout is signature, checksum, payload, so the payload starts at 4 + kSha256Size. Unpack
// relies on the same order.
std::string Pack(const host::Value& value) {
    const std::string payload = host::WriteCbor(value);
    return std::string(kSignature) + host::Sha256(payload) + payload;
}

host::Value Unpack(std::string_view bytes) {
    const size_t headerSize = kSignature.size() + host::kSha256Size;
    // The size test keeps the substr calls below in range. A file of exactly headerSize bytes
    // passes with an empty payload.
    if (!bytes.starts_with(kSignature) || bytes.size() < headerSize) throw host::Error("it is not a save file");
    const std::string_view checksum = bytes.substr(kSignature.size(), host::kSha256Size);
    const std::string_view payload = bytes.substr(headerSize);
    // Compared before parsing, so bytes that changed on disk never reach the CBOR parser.
    if (host::Sha256(payload) != checksum) throw host::Error("its checksum is wrong");
    return host::ParseCbor(payload);
}

// Answers whether the step went through; if not, warns.
template <class Step>
bool Attempt(std::string_view act, const fs::path& file, Step step) {
    try {
        step();
        return true;
    } catch (const host::Error& error) {
        host::Log::Warning("{} failed: {}: {}", act, file.filename().string(), error.what());
        return false;
    }
}

}  // namespace

fs::path LDataHelper::GetDevicePath(std::string_view fileName) {
    return host::Files::DataFolder() / s_deviceFolderName / fileName;
}

fs::path LDataHelper::GetProjectPath(std::string_view fileName) {
    return host::Assets::TopRoot() / fileName;
}

void LDataHelper::Delete(const Path& filePath) {
    std::error_code ignored;
    // fs::remove would also take an empty folder, and DeleteAllInDevice counts on this test to
    // leave folders alone.
    if (!fs::is_directory(filePath, ignored)) fs::remove(filePath, ignored);
}

void LDataHelper::DeleteAllInDevice() {
    std::error_code ignored;
    // If the folder cannot be opened, the iterator starts at its end and the loop does nothing.
    for (const auto& entry : fs::directory_iterator(GetDevicePath(""), ignored)) Delete(entry.path());
}

bool LDataHelper::ReadFile(const Path& filePath, const Reader& read) {
    try {
        const std::optional<std::string> bytes = host::Files::Read(filePath);
        // When there are no bytes to read, the answer is false without a warning.
        if (bytes) read(Unpack(*bytes));
        return bytes.has_value();
    } catch (const host::Error& error) {
        // One line says what is wrong and where the player's data went.
        const std::string name = filePath.filename().string();
        // Setting the file aside can fail as well. The inner try turns that into part of the
        // warning, so the caller still just gets false.
        try {
            host::Files::KeepDamaged(filePath);
            host::Log::Warning("Load failed: {}: {}; it is kept as {}.damaged and starts afresh", name, error.what(),
                               name);
        } catch (const host::Error& keeping) {
            host::Log::Warning("Load failed: {}: {}; it starts afresh, and {}", name, error.what(), keeping.what());
        }
        return false;
    }
}

bool LDataHelper::ReadAsset(std::string_view assetPath, const Reader& read) {
    return Attempt("Load", assetPath, [&] { read(Unpack(host::Assets::ReadFile(assetPath))); });
}

void LDataHelper::WriteFile(const Path& filePath, const std::function<host::Value()>& write) {
    // The record is turned into bytes inside the step and before the file is written, so an error
    // there is caught too and leaves the old file as it was.
    Attempt("Save", filePath, [&] { host::Files::WriteAtomically(filePath, Pack(write())); });
}

}  // namespace Kivro
