/*
 * Runs a program as a child process and gathers the lines it prints through a pipe. The
 * constructor starts it, then WatchFor or Kill alternates between draining the pipe and collecting
 * the exit status. An empty exitCode means that the child has not been reaped yet, and an _output
 * of -1 that the pipe has ended.
 */
#include "killtest/Life.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>

#include "host/core/Error.h"
#include "host/core/ScopeExit.h"

namespace killtest {
namespace {

[[noreturn]] void Fail(std::string_view act) {
    // Kept first, as building the message could change errno.
    const int reason = errno;
    throw host::Error("cannot {}: {}", act, std::strerror(reason));
}

}  // namespace

Life::Life(const std::filesystem::path& program, const std::vector<std::string>& arguments,
           const std::filesystem::path& errorFile) {
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the child, apart from the copy that becomes its
    // standard output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) Fail("make a pipe");
    _output = pipeEnds[0];
    // The parent must drop its write end once the child has its own, or the pipe would never
    // report its end.
    const host::ScopeExit closeWriteEnd([&] { close(pipeEnds[1]); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const host::ScopeExit destroyActions([&] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (const int error = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ); error != 0) {
        // The destructor does not run when a constructor throws, so the read end is closed here.
        close(_output);
        throw host::Error("cannot start {}: {}", program.string(), std::strerror(error));
    }
}

Life::~Life() {
    // The check on the pid matters: kill with -1 would signal every process that this user may
    // signal.
    if (!exitCode && _pid > 0) {
        kill(_pid, SIGKILL);
        Reap(0);
    }
    if (_output >= 0) close(_output);
}

bool Life::WatchFor(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!exitCode) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return false;
        // Returns early once output has come, so the loop looks at the exit status and the clock
        // again.
        Read(static_cast<int>(left));
        // Once its output has ended, so does it.
        Reap(_output < 0 ? 0 : WNOHANG);
    }
    // What it printed last, before its end.
    Read(0);
    return true;
}

void Life::Kill() {
    if (exitCode) return;
    if (kill(_pid, SIGKILL) != 0) Fail("kill the game");
    Reap(0);
    // The pipe still holds what was written before the kill.
    Read(0);
}

// Up to the end of its output, or until nothing comes for a while.
void Life::Read(int timeoutMs) {
    char block[4096];
    pollfd waiting{.fd = _output, .events = POLLIN, .revents = 0};
    while (_output >= 0) {
        const int ready = poll(&waiting, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) Fail("wait for the game's output");
        if (ready == 0) return;
        const ssize_t count = read(_output, block, sizeof(block));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // The end of its output: a line cut short by a kill is no line.
            close(_output);
            _output = -1;
            return;
        }
        _partLine.append(block, count);
        // A block may end within a line: "ab\ncd" yields the line "ab" and leaves "cd" to be
        // joined with the next block.
        for (size_t end; (end = _partLine.find('\n')) != std::string::npos; _partLine.erase(0, end + 1))
            _lines.push_back(_partLine.substr(0, end));
        // After the first block, take only what is already there, without waiting.
        timeoutMs = 0;
    }
}

void Life::Reap(int options) {
    int status = 0;
    pid_t reaped = 0;
    do {
        reaped = waitpid(_pid, &status, options);
    } while (reaped < 0 && errno == EINTR);
    // With WNOHANG, waitpid answers 0 while the child still runs, and exitCode stays empty.
    if (reaped != _pid) return;
    // A child ended by SIGKILL, signal 9, gets 137.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // The system may reuse a reaped pid, so it is forgotten at once.
    _pid = -1;
}

}  // namespace killtest
