/*
 * Runs the life of one socket connection: the first frame builds the manager, hooks the
 * connection's own events, registers the receiver and, with `autoConnect`, opens the socket.
 * `connect` records that opening was asked for, while `isConnected` follows the link itself, so
 * after a lost link the first can be true and the second false. Until InitConnection has run there
 * is no manager, and Connect, Disconnect and AddCallback do nothing.
 */
#include "orvane/socket/SocketConnection.h"

namespace Orvane {

void SocketConnection::Describe(host::Fields& field) {
    field("serverAddress", serverAddress);
    field("autoConnect", autoConnect);
    field("headers", headers);
}

void SocketConnection::OnCreate() {
    GetObject().KeepAcrossLoads();
}

void SocketConnection::OnFirstFrame() {
    InitConnection();
    if (autoConnect) Connect();
}

void SocketConnection::OnDestroy() {
    if (!quitting && socketManager) socketManager->Close();
}

void SocketConnection::InitConnection() {
    host::SocketManager::Options options;
    // Reads `headers` at the time of the call, not now, so the session id that OnConnect stores
    // later is included. The lambda holds `this`, so the manager must not call it after this
    // object is gone.
    options.query = [this] { return host::SocketManager::Query(headers.begin(), headers.end()); };
    socketManager = std::make_unique<host::SocketManager>(serverAddress, std::move(options));
    socketManager->onConnect.Add(this, &SocketConnection::OnConnect);
    socketManager->onReconnect.Add(this, &SocketConnection::OnReconnect);
    socketManager->onDisconnect.Add(this, &SocketConnection::OnDisconnect);
    // Must follow the creation of the manager: Register returns at once without one.
    RegisterSelf();
}

void SocketConnection::Connect() {
    if (connect || !socketManager) return;
    connect = true;
    socketManager->Open();
}

void SocketConnection::Disconnect() {
    if (!socketManager) return;
    socketManager->Close();
    connect = false;
    isConnected = false;
}

void SocketConnection::OnConnect() {
    // The erase is needed because emplace leaves an existing key's value alone, which would keep
    // the previous socket's id.
    headers.erase(std::string(kSessionHeader));
    headers.emplace(kSessionHeader, socketManager->SocketId());
    isConnected = true;
}

void SocketConnection::OnReconnect() {
    isConnected = true;
}

void SocketConnection::OnDisconnect() {
    // A lost connection is no connection, whatever comes of the tries to mend it.
    isConnected = false;
}

void SocketConnection::UnRegister(const host::Object& obj) {
    const auto found = callbacks.find(&obj);
    if (found == callbacks.end()) return;
    if (socketManager) {
        for (const CallbackInfo& info : found->second) {
            if (info.eventType == ConnectionEvents::Error) {
                socketManager->onError.Remove(info.callback);
            } else if (info.eventType) {
                EventOf(*info.eventType).Remove(info.callback);
            } else {
                socketManager->On(info.eventName).Remove(info.callback);
            }
        }
    }
    // Comes last, since the handles needed for the removals above live in this list. Once the
    // entry is gone, the object can be registered again.
    callbacks.erase(found);
}

CallbackInfo SocketConnection::AddCallback(const host::Object& obj, ConnectionEvents eventType,
                                           std::function<void(ConnectionEvents)> callback) {
    if (!socketManager) return {};
    auto call = [eventType, callback = std::move(callback)] { callback(eventType); };
    // Error has to branch off here: EventOf takes every type but Connected for Disconnected.
    if (eventType == ConnectionEvents::Error) return {{}, eventType, socketManager->onError.Add(obj, std::move(call))};
    return {{}, eventType, EventOf(eventType).Add(obj, std::move(call))};
}

host::Event<>& SocketConnection::EventOf(ConnectionEvents eventType) const {
    return eventType == ConnectionEvents::Connected ? socketManager->onConnect : socketManager->onDisconnect;
}

}  // namespace Orvane
