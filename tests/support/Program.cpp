/*
 * Runs a shell command in a temporary folder, with files for its input, output and errors, and
 * returns what they hold once it has ended. The folder is named after this process, so calls
 * within one process must not overlap.
 */
#include "support/Program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// Empty lines are kept, and a missing file gives no lines.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace

ProgramResult RunProgram(const std::string& command, const std::string& input) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("tideline-program-{}", getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "input") << input;

    // The parentheses make the redirections hold for the whole command, not just the last part of
    // something like "a; b".
    const std::string line =
        fmt::format(R"(cd '{}' && export PATH='{}':"$PATH" XDG_DATA_HOME="$PWD" && ({}) <input >output 2>errors)",
                    folder.string(), TIDELINE_PROGRAM_DIR, command);
    const int status = std::system(line.c_str());
    // Anything but a normal exit of the shell gives −1.
    ProgramResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadLines(folder / "output"),
                         ReadLines(folder / "errors")};
    std::filesystem::remove_all(folder);
    return result;
}
