#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/content/Value.h"

// The Socket.IO server of socket_server.py, run by the system's own Python on 127.0.0.1. It records each event it
// receives, and is stopped when this goes.
class SocketIoServer {
public:
    // On a free port, unless one is given.
    explicit SocketIoServer(int port = 0);
    ~SocketIoServer();

    SocketIoServer(const SocketIoServer&) = delete;
    SocketIoServer& operator=(const SocketIoServer&) = delete;

    // Zero if the server did not come up in time.
    int Port() const { return _port; }
    std::string Address() const;
    // What it received, in order: each has `event` and, for a socket event, `data` or, for a connection, `query`.
    std::vector<host::Value> Records(std::string_view event = {}) const;
    void Stop();

private:
    std::filesystem::path _folder;
    pid_t _process = 0;
    int _port = 0;
};
