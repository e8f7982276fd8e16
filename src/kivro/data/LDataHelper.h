#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "host/content/Fields.h"

namespace Kivro {

// Reads and writes save files: a signature, a checksum, and a record's described fields as CBOR.
// A load or save that fails writes a warning and raises nothing.
class LDataHelper {
public:
    using Path = std::filesystem::path;

    static constexpr std::string_view s_deviceFolderName = "Kivrolib";

    // Among the player's saves, and among the game's own content.
    static Path GetDevicePath(std::string_view fileName);
    static Path GetProjectPath(std::string_view fileName);

    // Null if the file is missing or unreadable. An unreadable one is first kept as "<name>.damaged".
    template <class T>
    static std::unique_ptr<T> Load(const Path& filePath) {
        auto data = std::make_unique<T>();
        return ReadFile(filePath, ReaderOf(*data)) ? std::move(data) : nullptr;
    }
    template <class T>
    static std::unique_ptr<T> LoadFromDevice(std::string_view fileName) {
        return Load<T>(GetDevicePath(fileName));
    }
    template <class T>
    static std::unique_ptr<T> LoadFromProject(std::string_view fileName) {
        return Load<T>(GetProjectPath(fileName));
    }
    template <class T>
    static std::unique_ptr<T> LoadFromAsset(std::string_view assetPath) {
        auto data = std::make_unique<T>();
        return ReadAsset(assetPath, ReaderOf(*data)) ? std::move(data) : nullptr;
    }

    // The previous file stays whole until the new one is.
    template <class T>
    static void Save(const T& data, const Path& filePath) {
        WriteFile(filePath, [&data] { return host::ToValue(data); });
    }
    template <class T>
    static void SaveToDevice(const T& data, std::string_view fileName) {
        Save(data, GetDevicePath(fileName));
    }
    template <class T>
    static void SaveToProject(const T& data, std::string_view fileName) {
        Save(data, GetProjectPath(fileName));
    }

    // These ignore a missing file and any failure.
    static void Delete(const Path& filePath);
    static void DeleteInDevice(std::string_view fileName) { Delete(GetDevicePath(fileName)); }
    static void DeleteInProject(std::string_view fileName) { Delete(GetProjectPath(fileName)); }
    // Leaves sub-folders alone.
    static void DeleteAllInDevice();

private:
    using Reader = std::function<void(const host::Value&)>;

    template <class T>
    static Reader ReaderOf(T& data) {
        return [&data](const host::Value& value) { host::ReadValue(value, data, host::kLenient); };
    }

    static bool ReadFile(const Path& filePath, const Reader& read);
    static bool ReadAsset(std::string_view assetPath, const Reader& read);
    static void WriteFile(const Path& filePath, const std::function<host::Value()>& write);
};

}  // namespace Kivro
