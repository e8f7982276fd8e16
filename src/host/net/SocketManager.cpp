#include "host/net/SocketManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/core/Wait.h"
#include "host/net/Http.h"
#include "host/storage/Json.h"

namespace host {
namespace {

// Engine.IO packet types, as the first character of a packet.
constexpr char kEngineOpen = '0';
constexpr char kEngineClose = '1';
constexpr char kEnginePing = '2';
constexpr char kEnginePong = '3';
constexpr char kEngineMessage = '4';
constexpr char kEngineNoop = '6';
// A packet of raw bytes, which this client never asks for.
constexpr char kEngineBinary = 'b';
// Separates the packets of one long-polling body.
constexpr char kRecordSeparator = '\x1e';

// Socket.IO packet types, as the first character of an Engine.IO message.
constexpr char kSocketConnect = '0';
constexpr char kSocketDisconnect = '1';
constexpr char kSocketEvent = '2';
constexpr char kSocketAck = '3';
constexpr char kSocketConnectError = '4';
constexpr std::string_view kConnectPacket = "40";
constexpr std::string_view kDisconnectPacket = "41";

// What waits for a connection beyond this many events goes, the oldest first, so a long outage cannot eat memory.
constexpr size_t kMostWaiting = 256;

constexpr std::string_view kTextType = "text/plain; charset=UTF-8";
// What a long poll may take beyond the server's promise to ping.
constexpr std::chrono::milliseconds kPollGrace = std::chrono::seconds(5);

// The longest ping interval or time-out that a server may ask for. The poll's time limit adds them up.
constexpr std::chrono::milliseconds kLongestPingTime = std::chrono::hours(1);

std::chrono::milliseconds ReadPingTime(const Value& value) {
    const std::chrono::milliseconds time(value.AsInteger());
    if (time <= std::chrono::milliseconds::zero() || time > kLongestPingTime)
        value.FailExpected("a ping time in range");
    return time;
}

size_t ReadPayloadLimit(const Value& value) {
    const int64_t limit = value.AsInteger();
    if (limit <= 0) value.FailExpected("a payload limit above 0");
    return static_cast<size_t>(limit);
}

std::vector<std::string_view> SplitPayload(std::string_view payload) {
    std::vector<std::string_view> packets;
    while (!payload.empty()) {
        const size_t end = std::min(payload.find(kRecordSeparator), payload.size());
        packets.push_back(payload.substr(0, end));
        payload.remove_prefix(std::min(end + 1, payload.size()));
    }
    return packets;
}

}  // namespace

SocketManager::SocketManager(std::string address, Options options)
    : _address(std::move(address)), _options(std::move(options)) {}

SocketManager::~SocketManager() {
    // Nobody is told of a loss that comes with the end of the manager, and no goodbye can outlive it.
    _isConnected = false;
    _sessionId.clear();
    Close();
}

void SocketManager::Open() {
    if (_isOpen) return;
    _isOpen = true;
    _run = StartTask(*this, Run());
}

void SocketManager::Close() {
    if (!_isOpen) return;
    Shut(fmt::format("{}{}{}", kDisconnectPacket, kRecordSeparator, kEngineClose));
    _waiting.clear();
    if (_isConnected) Lose("closed");
}

void SocketManager::Emit(std::string_view event, const Value& argument) {
    Value packet = Value::List({Value(event), argument});
    std::string text = fmt::format("{}{}{}", kEngineMessage, kSocketEvent, WriteJson(packet));
    if (_isConnected) {
        _outbox.push_back(std::move(text));
        return;
    }
    if (_waiting.size() == kMostWaiting) {
        if (!_hasDropped) Log::Warning("Socket {}: too many events wait for a connection; the oldest go", _address);
        _hasDropped = true;
        _waiting.pop_front();
    }
    _waiting.push_back(std::move(text));
}

Routine SocketManager::Run() {
    int failures = 0;
    while (_isOpen) {
        std::optional<Session> session = co_await Handshake();
        if (session) {
            _sessionId = session->id;
            _isLost = false;
            _hasSessionConnected = false;
            _outbox.assign({std::string(kConnectPacket)});
            _flush = StartTask(*this, Flush(*session));
            _poll = StartTask(*this, Poll(*session));
            co_await AwaitConnection(*session);
            auto isLost = [this] { return _isLost; };
            co_await Until(isLost);
            _poll.Stop();
            _flush.Stop();
            _sessionId.clear();
            // A handshake alone says little: the connection after it may still fail, again and again.
            if (_hasSessionConnected) failures = 0;
        }
        if (!_isOpen || !_options.reconnection) break;
        const float pause = std::min(_options.reconnectionDelay * std::exp2(static_cast<float>(failures)),
                                     _options.reconnectionDelayMax);
        ++failures;
        co_await RealSeconds(pause);
    }
    _isOpen = false;
}

Task<std::optional<SocketManager::Session>> SocketManager::Handshake() {
    const HttpResponse response = co_await Http::Get(BaseUrl({}), _options.handshakeTimeLimit);
    if (!response.IsSuccess()) {
        Report(fmt::format("the handshake failed: {}", response.error));
        co_return std::nullopt;
    }
    try {
        co_return ReadSession(response.body);
    } catch (const Error& error) {
        Report(fmt::format("the handshake failed: {}", error.what()));
        co_return std::nullopt;
    }
}

Routine SocketManager::AwaitConnection(Session session) {
    const double end = Time::RealNow() + std::chrono::duration<double>(session.pingTimeout).count();
    auto isSettled = [this, end] { return _isLost || _hasSessionConnected || Time::RealNow() >= end; };
    co_await Until(isSettled);
    if (_isLost || _hasSessionConnected) co_return;
    // The server keeps the session that it opened for the connection until it is told to let it go.
    _isLost = true;
    StartTask(*this, Farewell(BaseUrl(_sessionId), std::string(1, kEngineClose)));
    _sessionId.clear();
    Report(fmt::format("the server did not answer the connection within {} ms", session.pingTimeout.count()));
}

SocketManager::Session SocketManager::ReadSession(std::string_view body) {
    const std::vector<std::string_view> packets = SplitPayload(body);
    if (packets.empty() || packets.front().empty() || packets.front().front() != kEngineOpen) {
        throw Error("the server did not open a session");
    }
    const Value open = ParseJson(packets.front().substr(1));
    Session session;
    session.id = open.At("sid").AsText();
    session.pingInterval = ReadPingTime(open.At("pingInterval"));
    session.pingTimeout = ReadPingTime(open.At("pingTimeout"));
    if (const Value* limit = open.Find("maxPayload")) session.maxPayload = ReadPayloadLimit(*limit);
    if (session.id.empty()) throw Error("the session has no id");
    return session;
}

Routine SocketManager::Poll(Session session) {
    const std::chrono::milliseconds timeLimit = session.pingInterval + session.pingTimeout + kPollGrace;
    while (!_isLost) {
        const HttpResponse response = co_await Http::Get(BaseUrl(session.id), timeLimit);
        if (!response.IsSuccess()) co_return Lose(response.error);
        ReadPayload(response.body);
    }
}

Routine SocketManager::Flush(Session session) {
    const std::chrono::milliseconds timeLimit = session.pingTimeout + kPollGrace;
    auto hasMail = [this] { return !_outbox.empty(); };
    while (!_isLost) {
        co_await Until(hasMail);
        std::string body = TakeBatch(session.maxPayload);
        if (body.empty()) continue;
        const HttpResponse response =
            co_await Http::Post(BaseUrl(session.id), std::move(body), std::string(kTextType), timeLimit);
        if (!response.IsSuccess()) co_return Lose(response.error);
    }
}

Routine SocketManager::Farewell(std::string url, std::string goodbye) {
    co_await Http::Post(std::move(url), std::move(goodbye), std::string(kTextType), kPollGrace);
}

std::string SocketManager::TakeBatch(size_t maxPayload) {
    std::string body;
    while (!_outbox.empty()) {
        const std::string& packet = _outbox.front();
        // Sent, it would make the server end the session and lose whatever else is under way, and it would go no
        // better after a reconnection.
        if (packet.size() > maxPayload) {
            // Its content stays out of the log, for it may carry the player's token.
            Log::Warning("Socket {}: a packet of {} bytes is too big for the server, which takes {}, and is dropped",
                         _address, packet.size(), maxPayload);
            _outbox.pop_front();
            continue;
        }
        const size_t separator = body.empty() ? 0 : 1;
        if (body.size() + separator + packet.size() > maxPayload) break;
        if (separator) body += kRecordSeparator;
        body += packet;
        _outbox.pop_front();
    }
    return body;
}

std::string SocketManager::BaseUrl(const std::string& sessionId) const {
    std::string url = fmt::format("{}{}EIO=4&transport=polling&t={}", _address,
                                  _address.find('?') == std::string::npos ? '?' : '&', ++_requestCount);
    if (!sessionId.empty()) return url + "&sid=" + Http::Escape(sessionId);
    if (_options.query) {
        for (const auto& [key, value] : _options.query())
            url += fmt::format("&{}={}", Http::Escape(key), Http::Escape(value));
    }
    return url;
}

void SocketManager::ReadPayload(std::string_view payload) {
    for (const std::string_view packet : SplitPayload(payload)) {
        if (_isLost) return;
        ReadPacket(packet);
    }
}

void SocketManager::ReadPacket(std::string_view packet) {
    if (packet.empty()) return;
    switch (packet.front()) {
        case kEnginePing: {
            // One waiting answer does for any number of pings, so a body full of them cannot fill the memory.
            const std::string pong(1, kEnginePong);
            if (std::ranges::find(_outbox, pong) == _outbox.end()) _outbox.push_back(pong);
            break;
        }
        case kEngineClose: Lose("the server closed the session"); break;
        case kEngineMessage: ReadSocketPacket(packet.substr(1)); break;
        case kEngineNoop:
        case kEnginePong: break;
        case kEngineBinary: Report("a binary packet is not understood"); break;
        default: Report(fmt::format("an unknown packet: {:.40}", packet));
    }
}

void SocketManager::ReadSocketPacket(std::string_view packet) {
    if (packet.empty()) return Report("an empty message");
    const char type = packet.front();
    packet.remove_prefix(1);
    // Another namespace than the main one is none of this client's business.
    if (!packet.empty() && packet.front() == '/') {
        const size_t comma = packet.find(',');
        if (packet.substr(0, comma) != "/") return;
        packet.remove_prefix(std::min(comma + 1, packet.size()));
    }
    // An acknowledgement id, which this client never asks for.
    while (!packet.empty() && packet.front() >= '0' && packet.front() <= '9') packet.remove_prefix(1);
    switch (type) {
        case kSocketConnect: return Connected(packet);
        case kSocketDisconnect: return End("the server disconnected the socket");
        case kSocketConnectError: return End(fmt::format("the server refused the connection: {}", packet));
        case kSocketAck: return;
        case kSocketEvent: break;
        default: return Report(fmt::format("an unknown message: {:.40}", packet));
    }
    Value arguments;
    try {
        arguments = ParseJson(packet);
        if (!arguments.IsList() || arguments.Items().empty() || !arguments.Items().front().IsText()) {
            throw Error("an event is a list that starts with its name");
        }
    } catch (const Error& error) {
        return Report(fmt::format("an event cannot be read: {}", error.what()));
    }
    const auto found = _events.find(arguments.Items().front().AsText());
    if (found == _events.end()) return;
    const Value rest = Value::List(std::vector<Value>(arguments.Items().begin() + 1, arguments.Items().end()));
    // The listener may close this manager, or destroy it with its owner.
    const Event<const Value&> event = found->second;
    Raise(event, rest);
}

void SocketManager::Connected(std::string_view data) {
    try {
        _socketId = ParseJson(data).At("sid").AsText();
    } catch (const Error& error) {
        return Report(fmt::format("the connection cannot be read: {}", error.what()));
    }
    _isConnected = true;
    _hasSessionConnected = true;
    _hasDropped = false;
    for (std::string& packet : _waiting) _outbox.push_back(std::move(packet));
    _waiting.clear();
    const bool isReconnection = std::exchange(_hasConnected, true);
    Raise(isReconnection ? onReconnect : onConnect);
}

void SocketManager::Shut(std::string goodbye) {
    _isOpen = false;
    _isLost = true;
    _run.Stop();
    _poll.Stop();
    _flush.Stop();
    // A polite goodbye, so the server need not wait for the pings to stop. It ends with this manager.
    if (!_sessionId.empty()) StartTask(*this, Farewell(BaseUrl(_sessionId), std::move(goodbye)));
    _sessionId.clear();
}

void SocketManager::End(std::string_view reason) {
    if (!_isOpen) return;
    // The server meant it, so trying again by itself would only knock on a closed door for ever: the socket waits to
    // be opened again. Whatever waits for a connection is kept for then.
    const std::string why = fmt::format("{}, and the socket stays closed until it is opened again", reason);
    // The socket is gone on the server's side already; the session that carried it is left.
    Shut(std::string(1, kEngineClose));
    if (_isConnected) return Lose(why, LogLevel::Warning);
    Report(why);
}

void SocketManager::Lose(std::string_view reason, LogLevel level) {
    _isLost = true;
    if (!_isConnected) return;
    Log::Write(level, fmt::format("Socket {}: disconnected, {}", _address, reason));
    _isConnected = false;
    _socketId.clear();
    Raise(onDisconnect);
}

void SocketManager::Report(std::string_view problem) {
    Log::Warning("Socket {}: {}", _address, problem);
    const std::string text(problem);
    Raise(onError, text);
}

template <class... Args, class... Given>
void SocketManager::Raise(const Event<Args...>& event, const Given&... given) {
    Guarded(*this, [&] { event.Raise(given...); });
}

}  // namespace host
