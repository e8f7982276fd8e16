/*
 * Runs a Python script as a child process and talks to it through files in a temporary folder. The
 * constructor starts the script and polls ready.txt until it holds a positive port, which Address
 * then puts in its URL. Records reads record.jsonl afresh at each call, so it works while the
 * child runs and also after Stop, until the destructor removes the folder. A _process of zero
 * means that there is no child to signal or wait for.
 */
#include "orvane/socket/SocketIoServer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "host/storage/Json.h"

namespace fs = std::filesystem;

namespace {

// Debian's own, which has the packages; another Python may come first on the PATH.
constexpr const char* kPython = "/usr/bin/python3";
constexpr auto kStartLimit = std::chrono::seconds(20);
constexpr auto kStopLimit = std::chrono::seconds(10);
constexpr auto kPause = std::chrono::milliseconds(20);

}  // namespace

SocketIoServer::SocketIoServer(int port) {
    std::string pattern = (fs::temp_directory_path() / "tideline-socket-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    // Set once mkdtemp has made the folder, so an empty path tells the destructor that there is
    // nothing to remove.
    _folder = pattern;
    const std::string script = fs::path(TIDELINE_TEST_DIR) / "orvane/socket/socket_server.py";
    const std::string portText = std::to_string(port);
    const std::string record = (_folder / "record.jsonl").string();
    const std::string ready = (_folder / "ready.txt").string();
    std::vector<std::string> arguments{kPython, script, "--port", portText, "--record", record, "--ready", ready};
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&_process, kPython, nullptr, nullptr, argv.data(), environ) != 0) {
        ADD_FAILURE() << "The Socket.IO server cannot be started with " << kPython;
        _process = 0;
        return;
    }
    for (auto end = std::chrono::steady_clock::now() + kStartLimit; std::chrono::steady_clock::now() < end;) {
        std::ifstream file(ready);
        if (file >> _port && _port > 0) return;
        _port = 0;
        // This also reaps a child that has exited. Its id may then be reused, so _process is
        // cleared to keep Stop from signalling a stranger.
        if (waitpid(_process, nullptr, WNOHANG) == _process) {
            _process = 0;
            break;
        }
        std::this_thread::sleep_for(kPause);
    }
    // After a timeout _process is still set, and the destructor stops the child.
    ADD_FAILURE() << "The Socket.IO server did not come up; it needs python3-socketio and python3-aiohttp";
}

SocketIoServer::~SocketIoServer() {
    Stop();
    if (!_folder.empty()) fs::remove_all(_folder);
}

std::string SocketIoServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/socket.io/";
}

std::vector<host::Value> SocketIoServer::Records(std::string_view event) const {
    std::vector<host::Value> records;
    // A file that does not exist yet gives an empty list.
    std::ifstream file(_folder / "record.jsonl");
    // A line that is still being written has no end yet.
    for (std::string line; std::getline(file, line) && !file.eof();) {
        host::Value record = host::ParseJson(line);
        if (event.empty() || record.At("event").AsText() == event) records.push_back(std::move(record));
    }
    return records;
}

void SocketIoServer::Stop() {
    if (_process == 0) return;
    kill(_process, SIGTERM);
    for (auto end = std::chrono::steady_clock::now() + kStopLimit; std::chrono::steady_clock::now() < end;) {
        if (waitpid(_process, nullptr, WNOHANG) == _process) {
            _process = 0;
            return;
        }
        std::this_thread::sleep_for(kPause);
    }
    // SIGKILL cannot be caught or ignored, so the blocking wait that follows comes to an end.
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
    _process = 0;
}
