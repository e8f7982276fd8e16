#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/content/Value.h"
#include "host/core/Event.h"
#include "host/core/Log.h"
#include "host/core/Routines.h"

namespace host {

// A Socket.IO client on the server's main namespace, speaking Engine.IO 4 over HTTP long polling. Whatever it reports
// comes in the frame loop, on the main thread. After a lost connection, or a connection that the server does not answer
// in time, it tries again by itself, pausing longer each time, and says so with `onReconnect` once it is back. A socket
// that the server ends, by disconnecting or refusing it, is closed until it is opened again.
class SocketManager : public Object {
public:
    using Query = std::vector<std::pair<std::string, std::string>>;

    struct Options {
        // Extra query parameters, read afresh for each handshake.
        std::function<Query()> query;
        bool reconnection = true;
        // In real seconds: the first pause, which doubles with each failed try up to the second. Only a connection
        // starts the pauses afresh.
        float reconnectionDelay = 1;
        float reconnectionDelayMax = 5;
        std::chrono::milliseconds handshakeTimeLimit = std::chrono::seconds(20);
    };

    // The address of the server's Socket.IO endpoint, such as "http://127.0.0.1:8888/socket.io/".
    SocketManager(std::string address, Options options);
    ~SocketManager() override;

    std::string Label() const override { return _address; }

    // Both are harmless when they change nothing. Opening a socket that the server ended tries again.
    void Open();
    void Close();

    bool IsOpen() const { return _isOpen; }
    bool IsConnected() const { return _isConnected; }
    // The server's id of the connected socket; empty when not connected.
    const std::string& SocketId() const { return _socketId; }

    // Sends an event with one argument. What is sent while the socket is not connected waits until it is, up to a
    // limit.
    void Emit(std::string_view event, const Value& argument);
    // The event's arguments, as a list.
    Event<const Value&>& On(const std::string& event) { return _events[event]; }

    // The manager's first connection, and each one after it: after a loss, or after the manager was opened again.
    Event<> onConnect;
    Event<> onReconnect;
    Event<> onDisconnect;
    // A handshake or a connection that failed, or a packet that cannot be read.
    Event<const std::string&> onError;

    // What a handshake opens: the server's id of it, how often it pings and how long it waits for an answer, which is
    // also how long this client waits for the answer to its connection, and the largest body that a post may carry.
    struct Session {
        std::string id;
        std::chrono::milliseconds pingInterval{};
        std::chrono::milliseconds pingTimeout{};
        // In bytes; for a server that does not say, what servers take by default.
        size_t maxPayload = 1'000'000;
    };

private:
    Routine Run();
    Task<std::optional<Session>> Handshake();
    Routine AwaitConnection(Session session);
    // The server's answer to a handshake. Raises an Error if it opens no session.
    static Session ReadSession(std::string_view body);
    Routine Poll(Session session);
    Routine Flush(Session session);
    Routine Farewell(std::string url, std::string goodbye);
    // The packets at the front of the outbox that one post can carry, taken from it.
    std::string TakeBatch(size_t maxPayload);

    std::string BaseUrl(const std::string& sessionId) const;
    void ReadPayload(std::string_view payload);
    void ReadPacket(std::string_view packet);
    void ReadSocketPacket(std::string_view packet);
    void Connected(std::string_view data);
    // Stops every request and, with a session, sends the goodbye to it.
    void Shut(std::string goodbye);
    // The server ended the socket.
    void End(std::string_view reason);
    void Lose(std::string_view reason, LogLevel level = LogLevel::Info);
    void Report(std::string_view problem);
    template <class... Args, class... Given>
    void Raise(const Event<Args...>& event, const Given&... given);

    std::string _address;
    Options _options;

    RoutineHandle _run;
    RoutineHandle _poll;
    RoutineHandle _flush;
    bool _isOpen = false;
    bool _isConnected = false;
    bool _hasConnected = false;
    bool _hasSessionConnected = false;
    bool _isLost = false;
    bool _hasDropped = false;
    std::string _socketId;
    std::string _sessionId;
    // Numbers each request, so that no cache between here and the server answers one.
    mutable int64_t _requestCount = 0;

    // Engine.IO packets for the open session, and Socket.IO packets that wait for a connection.
    std::deque<std::string> _outbox;
    std::deque<std::string> _waiting;

    std::map<std::string, Event<const Value&>, std::less<>> _events;
};

}  // namespace host
