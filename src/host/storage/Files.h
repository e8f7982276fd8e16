#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The player's files. What fails raises an Error that names the file and the reason.
class Files {
public:
    // Where saves and preferences live. It is made when the first file is written.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);
    // The user's XDG data folder for an application of this name.
    static std::filesystem::path DefaultDataFolder(std::string_view application);

    // Nothing if there is no such file.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Writes a temporary file, syncs it and renames it, so a kill or a full disk leaves the previous file whole.
    // Makes the folder if need be.
    static void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);
    // Keeps a file that could not be understood as "<name>.damaged", before something replaces it.
    static void KeepDamaged(const std::filesystem::path& file);
};

}  // namespace host
