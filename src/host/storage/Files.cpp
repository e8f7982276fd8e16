/*
 * Reads whole files and replaces them in one step, over plain POSIX calls. A write goes to a
 * sibling file, is synced, and takes the real name by a rename; the folder is synced last. Keeping
 * a damaged file goes through the same read and write, and falls back to a bare rename.
 */
#include "host/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "host/core/Error.h"
#include "host/core/Immortal.h"
#include "host/core/ScopeExit.h"

namespace host {
namespace {

namespace fs = std::filesystem;

fs::path& TheDataFolder() {
    static Immortal<fs::path> folder;
    return *folder;
}

// Call it straight after the failing call: it copies errno first, because building the message may
// change it.
[[noreturn]] void Fail(std::string_view act, const fs::path& file) {
    const int reason = errno;
    throw Error("cannot {} {}: {}", act, file.string(), std::strerror(reason));
}

// Appends to the name itself, so "a.json" becomes "a.json.new" in the same folder, and the rename
// stays within one file system.
fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

void WriteAndSync(const fs::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) Fail("write", file);
    const ScopeExit closeFile([descriptor] { close(descriptor); });
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // An interrupted write passes both checks and is tried again; a partial one drops what was
        // written and goes on with the rest.
        if (written < 0 && errno != EINTR) Fail("write", file);
        if (written > 0) bytes.remove_prefix(written);
    }
    // The data must be on disk before the rename, or a power cut could leave the new name on an
    // incomplete file.
    if (fsync(descriptor) != 0) Fail("write", file);
}

// Makes a rename outlast a power cut. Some file systems cannot, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

const fs::path& Files::DataFolder() {
    return TheDataFolder();
}

void Files::SetDataFolder(fs::path folder) {
    TheDataFolder() = std::move(folder);
}

fs::path Files::DefaultDataFolder(std::string_view application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value counts as unset, as the XDG rules ask.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / application;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw Error("HOME is not set; name a folder for saves with --data-dir");
    return fs::path(home) / ".local/share" / application;
}

std::optional<std::string> Files::Read(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a missing file answers nothing. One that exists but cannot be opened raises, so no
    // caller takes it for a fresh start.
    if (descriptor < 0 && errno == ENOENT) return std::nullopt;
    if (descriptor < 0) Fail("read", file);
    const ScopeExit closeFile([descriptor] { close(descriptor); });

    std::string bytes;
    char block[16384];
    while (const ssize_t count = read(descriptor, block, sizeof(block))) {
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

void Files::WriteAtomically(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be written.
    fs::create_directories(file.parent_path(), ignored);

    const fs::path temporary = WithSuffix(file, ".new");
    // After a successful rename this name is gone and the unlink does nothing; after a failure it
    // clears the partial file.
    const ScopeExit removeLeftover([&] { unlink(temporary.c_str()); });
    WriteAndSync(temporary, bytes);
    if (rename(temporary.c_str(), file.c_str()) != 0) Fail("replace", file);
    SyncFolder(file.parent_path());
}

void Files::KeepDamaged(const fs::path& file) {
    const fs::path kept = WithSuffix(file, ".damaged");
    try {
        // A copy leaves the original in place. A missing file is no error, and an earlier damaged
        // copy is replaced.
        if (const auto bytes = Read(file)) WriteAtomically(kept, *bytes);
    } catch (const Error&) {
        // A file that cannot be read, or copied on a full disk, can still be moved out of harm's way.
        if (rename(file.c_str(), kept.c_str()) != 0) Fail("keep", file);
    }
}

}  // namespace host
