#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "host/content/Asset.h"
#include "host/content/Fields.h"
#include "host/core/Task.h"
#include "host/core/Wait.h"

namespace host {

// Finds content files and keeps the assets that were loaded from them. Paths are relative to a root folder and use '/'.
class Assets {
public:
    // Later roots hide the files of earlier ones.
    static void AddRoot(std::filesystem::path folder);
    static const std::filesystem::path& TopRoot();

    // These take the path of a file, and ignore an entry after '#'.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    static bool Exists(std::string_view path) { return Locate(path).has_value(); }
    static std::string ReadFile(std::string_view path);
    // The paths of the files in and below a folder, in alphabetical order.
    static std::vector<std::string> List(std::string_view folder);
    // The document, or its entry after '#'. It stays valid until UnloadUnused.
    static const Value& ReadYaml(std::string_view path);

    // Raises an Error if the asset is missing or faulty.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(path, LoaderOf<T>()));
    }

    // Loads in the next frame, so that the frame which asks is not the one which pays.
    template <class T>
    static Task<std::shared_ptr<T>> LoadAsync(std::string path) {
        co_await NextFrame();
        co_return Load<T>(path);
    }

    // The asset that code knows by name rather than by a link: tables/<name>.yaml. Null if there is none.
    template <class T>
    static std::shared_ptr<T> FindResource(std::string_view name) {
        const std::string path = fmt::format("tables/{}.yaml", name);
        return Exists(path) ? Load<T>(path) : nullptr;
    }

    // What a field names or spells out in place.
    template <class T>
    static std::shared_ptr<T> LoadField(const Value& value) {
        return std::static_pointer_cast<T>(LoadField(value, LoaderOf<T>()));
    }
    // The full path that a field names: "#Entry" is short for an entry of the same file.
    static std::string PathIn(const Value& value);
    // The paths that "file.yaml#*" stands for: every entry of the file, in order.
    static std::vector<std::string> EntriesIn(const Value& pattern);

    // Lets go of the asset and, if nobody else holds it, unloads it.
    static void Release(std::shared_ptr<Asset> asset);
    // Unloads every asset that nobody holds.
    static void UnloadUnused();
    static size_t LoadedCount();

private:
    struct Loader {
        const std::type_info* type;
        std::shared_ptr<Asset> (*create)() = nullptr;
        std::shared_ptr<Asset> (*open)(const std::string& path) = nullptr;
    };

    template <class T>
    static Loader LoaderOf() {
        Loader loader{&typeid(T)};
        if constexpr (std::is_default_constructible_v<T>) {
            loader.create = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
        }
        if constexpr (requires { T::Open(std::string()); }) {
            loader.open = [](const std::string& path) -> std::shared_ptr<Asset> { return T::Open(path); };
        }
        return loader;
    }

    static std::shared_ptr<Asset> Load(const std::string& path, const Loader& loader);
    static std::shared_ptr<Asset> LoadField(const Value& value, const Loader& loader);
    static std::shared_ptr<Asset> Build(const std::string& path, const Value& value, const Loader& loader);
};

// Names an asset without loading it. Reading one from content checks only that its file exists.
template <class T>
struct AssetRef {
    explicit operator bool() const { return !path.empty(); }
    std::shared_ptr<T> Load() const { return Assets::Load<T>(path); }
    Task<std::shared_ptr<T>> LoadAsync() const { return Assets::LoadAsync<T>(path); }

    std::string path;
};

// A path, or the asset's fields in place. A list of assets may be given as "file.yaml#*".
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& value, std::shared_ptr<T>& asset, const ReadContext&) {
        asset = value.IsNull() ? nullptr : Assets::LoadField<T>(value);
    }
    static void ReadAll(const Value& pattern, std::vector<std::shared_ptr<T>>& list) {
        for (const std::string& path : Assets::EntriesIn(pattern)) list.push_back(Assets::Load<T>(path));
    }
    static Value Write(const std::shared_ptr<T>& asset) {
        return asset && !asset->Path().empty() ? Value(asset->Path()) : Value();
    }
};

template <class T>
struct Codec<AssetRef<T>> {
    static void Read(const Value& value, AssetRef<T>& reference, const ReadContext&) {
        reference.path = value.IsNull() ? std::string() : Assets::PathIn(value);
        if (reference && !Assets::Exists(reference.path)) value.Fail("there is no asset '{}'", reference.path);
    }
    static Value Write(const AssetRef<T>& reference) { return reference ? Value(reference.path) : Value(); }
};

}  // namespace host
