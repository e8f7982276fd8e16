/*
 * Maps content paths to files and to shared, already loaded assets. The functions work on one
 * process-wide library of root folders, parsed YAML documents and assets. A load first looks for
 * the path and type among the assets, then either builds the object from a YAML value or calls the
 * type's opener. Building reads fields, which may load further assets through the same functions.
 * A root must be added before any file can be found.
 */
#include "host/content/Assets.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeindex>

#include "host/content/Yaml.h"
#include "host/core/Immortal.h"

namespace host {
namespace {

namespace fs = std::filesystem;

using AssetKey = std::pair<std::string, std::type_index>;

struct Library {
    std::vector<fs::path> roots;  // The first that has a file wins.
    // Map nodes keep their address, so a Value handed out stays valid while nested loads add
    // documents.
    std::map<std::string, Value, std::less<>> documents;
    // The type is part of the key, so one path loaded as two types gives two assets.
    std::map<AssetKey, std::shared_ptr<Asset>> assets;
};

Library& TheLibrary() {
    static Immortal<Library> library;
    return *library;
}

// Without a '#', `find` gives npos and `substr` keeps the whole path.
std::string_view FileOf(std::string_view path) {
    return path.substr(0, path.find('#'));
}

std::string_view EntryOf(std::string_view path) {
    const size_t mark = path.find('#');
    return mark == std::string_view::npos ? std::string_view() : path.substr(mark + 1);
}

// "tables/fish.yaml#Perch" gives "Perch", and "tables/fish.yaml" gives "fish".
std::string NameOf(std::string_view path) {
    return EntryOf(path).empty() ? fs::path(path).stem().string() : std::string(EntryOf(path));
}

std::shared_ptr<Asset> FindLoaded(const std::string& path, const std::type_info& type) {
    const auto& assets = TheLibrary().assets;
    const auto found = assets.find({path, type});
    return found == assets.end() ? nullptr : found->second;
}

// Gives an error that names no place of its own the place of `value`.
template <class Step>
auto BlameOn(const Value& value, Step step) {
    try {
        return step();
    } catch (const ContentError&) {
        // This error already names its place, so it passes unchanged; the handler has to precede
        // the one for Error.
        throw;
    } catch (const Error& error) {
        value.Fail("{}", error.what());
    }
}

}  // namespace

void Assets::AddRoot(fs::path folder) {
    auto& roots = TheLibrary().roots;
    // Locate searches from front to back, so the newest root goes first.
    roots.insert(roots.begin(), std::move(folder));
}

const fs::path& Assets::TopRoot() {
    return TheLibrary().roots.at(0);
}

std::optional<fs::path> Assets::Locate(std::string_view path) {
    for (const fs::path& root : TheLibrary().roots) {
        std::error_code ignored;
        if (fs::path file = root / FileOf(path); fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::string Assets::ReadFile(std::string_view path) {
    const auto file = Locate(path);
    if (!file) throw Error("there is no asset '{}'", path);
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) throw Error("cannot read {}", file->string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Assets::List(std::string_view folder) {
    // A file present in several roots is listed once, and the set's order gives the sorting.
    std::set<std::string> paths;
    for (const fs::path& root : TheLibrary().roots) {
        // A root that lacks the folder yields an empty iteration instead of an exception.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

const Value& Assets::ReadYaml(std::string_view path) {
    auto& documents = TheLibrary().documents;
    auto document = documents.find(FileOf(path));
    if (document == documents.end()) {
        const std::string file(FileOf(path));
        document = documents.emplace(file, ParseYaml(ReadFile(file), file)).first;
    }
    if (EntryOf(path).empty()) return document->second;
    const Value* entry = document->second.Find(EntryOf(path));
    if (!entry) throw Error("{} has no entry '{}'", FileOf(path), EntryOf(path));
    return *entry;
}

std::string Assets::PathIn(const Value& value) {
    const std::string& path = value.AsText();
    // In a value from tables/fish.yaml, "#Perch" becomes "tables/fish.yaml#Perch".
    return path.starts_with('#') && value.Where().file ? *value.Where().file + path : path;
}

std::vector<std::string> Assets::EntriesIn(const Value& pattern) {
    const std::string path = PathIn(pattern);
    if (EntryOf(path) != "*") pattern.FailExpected("a list, or 'file.yaml#*'");
    // The step returns a pointer because BlameOn returns by value and would otherwise copy the
    // document.
    const Value* document = BlameOn(pattern, [&] { return &ReadYaml(FileOf(path)); });
    std::vector<std::string> paths;
    for (const Value& entry : document->Entries()) paths.push_back(fmt::format("{}#{}", FileOf(path), entry.Key()));
    return paths;
}

void Assets::Release(std::shared_ptr<Asset> asset) {
    // The library's pointer and the parameter `asset` make two. A caller that passes a copy and
    // keeps its own makes three, and the asset stays.
    constexpr long kLibraryAndCaller = 2;
    if (!asset || asset.use_count() > kLibraryAndCaller) return;
    const Asset& unwanted = *asset;
    TheLibrary().assets.erase({unwanted.Path(), typeid(unwanted)});
}

void Assets::UnloadUnused() {
    // Unloading one asset may let go of others.
    Library& library = TheLibrary();
    // If A alone holds B, the first pass erases A, which drops B's count to 1, and the second pass
    // erases B. A pass that erases nothing ends the loop.
    while (std::erase_if(library.assets, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
    library.documents.clear();
}

size_t Assets::LoadedCount() {
    return TheLibrary().assets.size();
}

std::shared_ptr<Asset> Assets::Load(const std::string& path, const Loader& loader) {
    if (auto asset = FindLoaded(path, *loader.type)) return asset;
    // The entry is cut off for this test, so "tables/fish.yaml#Perch" is built from YAML too.
    if (FileOf(path).ends_with(".yaml")) return Build(path, ReadYaml(path), loader);

    if (!Exists(path)) throw Error("there is no asset '{}'", path);
    if (!loader.open) throw Error("'{}' is not a {}", path, TypeName(*loader.type));
    std::shared_ptr<Asset> asset = loader.open(path);
    asset->_path = path;
    if (asset->_name.empty()) asset->_name = NameOf(path);
    // Listed only after the opener has succeeded, so a failed load leaves nothing behind.
    TheLibrary().assets[{path, *loader.type}] = asset;
    return asset;
}

std::shared_ptr<Asset> Assets::LoadField(const Value& value, const Loader& loader) {
    if (!value.IsMap()) return BlameOn(value, [&] { return Load(PathIn(value), loader); });

    // An asset written in place is known by that place, so all instances of a template share it.
    const SourceLocation& where = value.Where();
    // A value without a line gets an empty place. Build does not list that, so the lookup below
    // finds nothing and each read makes a new asset.
    const std::string place = where.line > 0 ? fmt::format("{}:{}:{}", *where.file, where.line, where.column) : "";
    if (auto asset = FindLoaded(place, *loader.type)) return asset;
    return Build(place, value, loader);
}

std::shared_ptr<Asset> Assets::Build(const std::string& path, const Value& value, const Loader& loader) {
    if (!loader.create) value.Fail("a {} cannot be written in YAML", TypeName(*loader.type));
    std::shared_ptr<Asset> asset = loader.create();
    asset->_path = path;
    asset->_name = NameOf(path);

    // Listed before it is read, so that assets can refer to each other.
    const AssetKey key{path, *loader.type};
    auto& assets = TheLibrary().assets;
    // An asset that links back here gets this object while its fields are still incomplete.
    // Without the entry, the two would load each other without end.
    if (!path.empty()) assets[key] = asset;
    try {
        asset->Read(value);
        BlameOn(value, [&] { asset->OnLoaded(); });
    } catch (...) {
        // Keeps later loads from finding a half-read asset. For an empty path there is no entry,
        // and this erases nothing.
        assets.erase(key);
        throw;
    }
    return asset;
}

}  // namespace host
