#include "host/core/TimeZone.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace host {
namespace {

constexpr std::string_view kZoneFolder = "zoneinfo/";

}  // namespace

std::string LocalTimeZoneName() {
    // A zone set for this process wins, then the system's own: its name file, or where its zone file points.
    if (const char* zone = std::getenv("TZ"); zone && *zone) return *zone == ':' ? zone + 1 : zone;
    std::string name;
    if (std::ifstream file("/etc/timezone"); file && std::getline(file, name) && !name.empty()) return name;
    std::error_code error;
    const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
    if (const size_t found = target.rfind(kZoneFolder); !error && found != std::string::npos) {
        return target.substr(found + kZoneFolder.size());
    }
    return "UTC";
}

}  // namespace host
