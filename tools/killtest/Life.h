#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace killtest {

// One run of a program as a child process, which may be killed at any moment. Its standard output is read line by
// line as it comes; its standard error goes to a file.
class Life {
public:
    Life(const std::filesystem::path& program, const std::vector<std::string>& arguments,
         const std::filesystem::path& errorFile);
    ~Life();
    Life(const Life&) = delete;
    Life& operator=(const Life&) = delete;

    // Reads what it prints until it ends by itself or the seconds are up. Answers whether it has ended.
    bool WatchFor(double seconds);
    // SIGKILL, and then whatever whole lines it had printed before.
    void Kill();

    // The whole lines that it printed.
    const std::vector<std::string>& Lines() const { return _lines; }
    // Set once it has ended; 128 and the signal's number if a signal ended it.
    std::optional<int> exitCode;

private:
    void Read(int timeoutMs);
    void Reap(int options);

    pid_t _pid = -1;
    int _output = -1;
    std::string _partLine;
    std::vector<std::string> _lines;
};

}  // namespace killtest
