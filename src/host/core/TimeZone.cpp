#include "host/core/TimeZone.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace host {
namespace {

constexpr std::string_view kZoneFolder = "zoneinfo/";

// The zone's name in a path to its zone file, or nothing.
std::string NameInPath(std::string_view path) {
    const size_t found = path.rfind(kZoneFolder);
    return found == std::string_view::npos ? std::string() : std::string(path.substr(found + kZoneFolder.size()));
}

}  // namespace

std::string LocalTimeZoneName() {
    // A zone set for this process wins, by name or by its file, then the system's own: its name file, or where its
    // zone file points.
    if (const char* zone = std::getenv("TZ"); zone && *zone) {
        const std::string_view setting = *zone == ':' ? zone + 1 : zone;
        const std::string named = NameInPath(setting);
        return named.empty() ? std::string(setting) : named;
    }
    std::string name;
    if (std::ifstream file("/etc/timezone"); file && std::getline(file, name) && !name.empty()) return name;
    std::error_code error;
    const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
    if (std::string named = NameInPath(target); !error && !named.empty()) return named;
    return "UTC";
}

}  // namespace host
