#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/content/Value.h"

// The Socket.IO server of socket_server.py, run by the system's own Python on 127.0.0.1. It records each event it
// receives, and is stopped when this goes.
//
// Its port is held by a bound socket of this process from the start to the end, so no other program takes it while the
// server is down between Stop and Start, and a client sees the restart as a real server would show it.
class SocketIoServer {
public:
    struct Options {
        // "accept", "refuse", or "ignore": a handler that never returns, so a connection is never answered.
        std::string connect = "accept";
        // The largest body that one post may carry, in bytes; the server says so in its handshake.
        int maxPayload = 1000000;
        // How long the server waits for a pong, in seconds.
        double pingTimeout = 5;
    };

    SocketIoServer();
    explicit SocketIoServer(Options options);
    ~SocketIoServer();

    SocketIoServer(const SocketIoServer&) = delete;
    SocketIoServer& operator=(const SocketIoServer&) = delete;

    // Zero if the server did not come up in time.
    int Port() const { return _isRunning ? _port : 0; }
    std::string Address() const;
    // What it received since it last started, in order: each has `event` and, for a socket event, `data` or, for a
    // connection, `query`.
    std::vector<host::Value> Records(std::string_view event = {}) const;
    // A fresh server on the same port, with no sessions and no records.
    void Start();
    void Stop();

private:
    Options _options;
    std::filesystem::path _folder;
    int _reservation = -1;
    pid_t _process = 0;
    int _port = 0;
    bool _isRunning = false;
};
