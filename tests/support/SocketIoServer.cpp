/*
 * Runs a Python server as a child process on a loopback port that stays the same when the server
 * is stopped and started again. The constructor reserves the port with a socket of its own and
 * calls Start, which waits until the child reports that port in ready.txt. The child writes what
 * it receives to record.jsonl, which Records reads afresh at each call. Stop ends the child but
 * keeps the port and the files; the destructor gives up both.
 */
#include "support/SocketIoServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "host/storage/Json.h"

namespace fs = std::filesystem;

namespace {

// Debian's own, which has the packages; another Python may come first on the PATH.
constexpr const char* kPython = "/usr/bin/python3";
// A loaded machine may take long to start Python.
constexpr auto kStartLimit = std::chrono::seconds(30);
constexpr auto kStopLimit = std::chrono::seconds(10);
constexpr auto kPause = std::chrono::milliseconds(20);

// A socket bound to a free loopback port that it shares with those that ask to, and never listens on; -1 if none.
int ReservePort(int& port) {
    // Close-on-exec keeps the child from inheriting the reservation, which would otherwise outlast
    // this object for as long as the child ran.
    const int reservation = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (reservation < 0) return -1;
    const int on = 1;
    // The port stays zero here, which asks the system to pick a free one; getsockname then tells
    // which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // Both options must be set before the bind. With SO_REUSEPORT the server can bind the same
    // port, provided that it sets the option too.
    if (setsockopt(reservation, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0 ||
        setsockopt(reservation, SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on)) != 0 ||
        bind(reservation, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(reservation, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(reservation);
        return -1;
    }
    // The address holds the port in network byte order.
    port = ntohs(address.sin_port);
    return reservation;
}

}  // namespace

SocketIoServer::SocketIoServer() : SocketIoServer(Options{}) {}

SocketIoServer::SocketIoServer(Options options) : _options(std::move(options)) {
    // The client goes straight to the loopback, whatever proxy the machine has.
    setenv("no_proxy", "127.0.0.1", 1);
    std::string pattern = (fs::temp_directory_path() / "tideline-socket-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    _folder = pattern;
    // Held until the destructor, so Address stays valid from one Start to the next.
    _reservation = ReservePort(_port);
    if (_reservation < 0) {
        ADD_FAILURE() << "No loopback port is free for the Socket.IO server";
        return;
    }
    Start();
}

SocketIoServer::~SocketIoServer() {
    Stop();
    // Comes after Stop, so the port is kept for as long as the child may use it.
    if (_reservation >= 0) close(_reservation);
    if (!_folder.empty()) fs::remove_all(_folder);
}

void SocketIoServer::Start() {
    // Without a port there is nothing to start, and a second child would compete for the same port
    // and files.
    if (_reservation < 0 || _process != 0) return;
    const std::string script = fs::path(TIDELINE_TEST_DIR) / "support/socket_server.py";
    const std::string record = (_folder / "record.jsonl").string();
    const std::string ready = (_folder / "ready.txt").string();
    // The records begin anew with each start, so read those of the last run before starting again.
    fs::remove(record);
    // An old ready file holds the same port, and would end the wait before the new server is up.
    fs::remove(ready);
    std::vector<std::string> arguments{kPython,          script,
                                       "--port",         std::to_string(_port),
                                       "--record",       record,
                                       "--ready",        ready,
                                       "--connect",      _options.connect,
                                       "--max-payload",  std::to_string(_options.maxPayload),
                                       "--ping-timeout", std::to_string(_options.pingTimeout)};
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&_process, kPython, nullptr, nullptr, argv.data(), environ) != 0) {
        ADD_FAILURE() << "The Socket.IO server cannot be started with " << kPython;
        // After a failed spawn the id has no defined value, and Stop must not signal it.
        _process = 0;
        return;
    }
    for (auto end = std::chrono::steady_clock::now() + kStartLimit; std::chrono::steady_clock::now() < end;) {
        int port = 0;
        // Comparing with the reserved port also rejects a number that is still being written, such
        // as 54 for 54321.
        if (std::ifstream file(ready); file >> port && port == _port) {
            _isRunning = true;
            return;
        }
        // A child that has exited, perhaps for want of a package, ends the wait at once. This call
        // reaps it, so its id must be forgotten.
        if (waitpid(_process, nullptr, WNOHANG) == _process) {
            _process = 0;
            break;
        }
        std::this_thread::sleep_for(kPause);
    }
    // After a timeout _process is still set, so Start does nothing more until Stop has ended that
    // child.
    ADD_FAILURE() << "The Socket.IO server did not come up; it needs python3-socketio and python3-aiohttp";
}

std::string SocketIoServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/socket.io/";
}

std::vector<host::Value> SocketIoServer::Records(std::string_view event) const {
    std::vector<host::Value> records;
    std::ifstream file(_folder / "record.jsonl");
    // A line that is still being written has no end yet.
    for (std::string line; std::getline(file, line) && !file.eof();) {
        host::Value record = host::ParseJson(line);
        // An empty event selects all records. The comparison is done before the record is moved
        // away.
        if (event.empty() || record.At("event").AsText() == event) records.push_back(std::move(record));
    }
    return records;
}

void SocketIoServer::Stop() {
    // Cleared even if the child has already gone.
    _isRunning = false;
    if (_process == 0) return;
    kill(_process, SIGTERM);
    // waitpid has no time limit of its own, so it is polled every 20 milliseconds for up to 10
    // seconds.
    for (auto end = std::chrono::steady_clock::now() + kStopLimit; std::chrono::steady_clock::now() < end;) {
        if (waitpid(_process, nullptr, WNOHANG) == _process) {
            _process = 0;
            return;
        }
        std::this_thread::sleep_for(kPause);
    }
    kill(_process, SIGKILL);
    // Reaps the killed child, which would otherwise remain as a zombie.
    waitpid(_process, nullptr, 0);
    _process = 0;
}
