/*
 * Opens the file anew for each record, after moving a full one aside.
 */
#include "host/services/Journal.h"

#include <fstream>

#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/storage/Files.h"
#include "host/storage/Json.h"

namespace host {

namespace fs = std::filesystem;

void Journal::Append(Value record) const {
    record.Set("time", int64_t{std::chrono::system_clock::to_time_t(Time::Calendar())});
    const std::string line = WriteJson(record) + '\n';
    const fs::path file = Files::DataFolder() / _name;

    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const uintmax_t size = fs::file_size(file, error);
    // A missing file sets the error, so the first record renames nothing. With 262,000 bytes
    // there, a line of 200 would pass the limit of 262,144 and starts a new file.
    if (!error && size + line.size() > kMostBytes) fs::rename(file, file.string() + ".old", error);

    std::ofstream stream(file, std::ios::app | std::ios::binary);
    if (!(stream << line << std::flush)) Log::Warning("cannot write {}", file.string());
}

}  // namespace host
