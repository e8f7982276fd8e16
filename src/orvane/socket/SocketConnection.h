#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "host/net/SocketManager.h"
#include "host/scene/Scene.h"
#include "orvane/socket/ConnectionEvents.h"
#include "orvane/socket/EventIO.h"

namespace Orvane {

// A Socket.IO connection to a server, whose events reach the methods that registered objects list.
//
// A receiver type lists its methods as `static constexpr auto kReceivers = std::tuple{&T::OnThis, &T::OnThat};`. Each
// takes one argument: a message record, which subscribes it to the record's event, or a ConnectionEvents, which
// subscribes it to the connection's own events.
class SocketConnection : public host::Component {
public:
    static constexpr std::string_view kDefaultAddress = "http://127.0.0.1:8888/socket.io/";
    // The query parameter that tells the server, at a reconnection, which socket this was.
    static constexpr std::string_view kSessionHeader = "session";

    void Describe(host::Fields& field) override;  // serverAddress, autoConnect, headers

    // Only the first call opens the connection. One that the server ended stays closed until a Disconnect and a
    // Connect open it again.
    void Connect();
    void Disconnect();
    bool IsConnected() const { return isConnected; }

    // Without a manager these do nothing.
    template <class T>
    void Send(const T& obj) {
        if constexpr (HasEventIO<T>) {
            Send(T::kEventIO.Name, obj);
        } else {
            host::Log::Warning("Emit unknown event: {}", host::TypeName<T>());
        }
    }
    template <class T>
    void Send(std::string_view eventName, const T& obj) {
        if (socketManager) socketManager->Emit(eventName, host::ToValue(obj));
    }

    // Once per object; a later call changes nothing.
    template <class T>
    void Register(T& obj) {
        if (!socketManager || callbacks.contains(&obj)) return;
        std::vector<CallbackInfo>& list = callbacks[&obj];
        std::apply([&](auto... methods) { (Subscribe(obj, methods, list), ...); }, T::kReceivers);
    }
    void UnRegister(const host::Object& obj);

    // The callback gets the event's first argument read as a `Record`. One that cannot be read is logged instead.
    // Without a manager these add nothing.
    template <class Record>
    CallbackInfo AddCallback(const host::Object& obj, std::string_view eventName,
                             std::function<void(const Record&)> callback) {
        if (!socketManager) return {};
        auto deliver = [name = std::string(eventName), callback = std::move(callback)](const host::Value& arguments) {
            Record record;
            if (Read(arguments, name, record)) callback(record);
        };
        return {std::string(eventName), std::nullopt, socketManager->On(std::string(eventName)).Add(obj, deliver)};
    }
    CallbackInfo AddCallback(const host::Object& obj, ConnectionEvents eventType,
                             std::function<void(ConnectionEvents)> callback);

    std::unique_ptr<host::SocketManager> socketManager;
    // Sent as extra query parameters with each handshake, so a change reaches the next one.
    std::map<std::string, std::string> headers;
    std::string serverAddress{kDefaultAddress};
    bool autoConnect = true;
    bool connect = false;
    std::map<const host::Object*, std::vector<CallbackInfo>> callbacks;
    bool quitting = false;
    bool isConnected = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnQuit() override { quitting = true; }
    void OnDestroy() override;

    void InitConnection();
    // Registers this object as the type it is: a derived receiver overrides it with `Register(*this)`.
    virtual void RegisterSelf() {}

    virtual void OnConnect();
    virtual void OnReconnect();
    virtual void OnDisconnect();

private:
    template <class T, class Base, class Argument>
    void Subscribe(T& obj, void (Base::*method)(Argument), std::vector<CallbackInfo>& list) {
        using Record = std::remove_cvref_t<Argument>;
        if constexpr (std::is_same_v<Record, ConnectionEvents>) {
            for (const ConnectionEvents type :
                 {ConnectionEvents::Connected, ConnectionEvents::Disconnected, ConnectionEvents::Error}) {
                list.push_back(
                    AddCallback(obj, type, [&obj, method](ConnectionEvents event) { (obj.*method)(event); }));
            }
        } else {
            static_assert(HasEventIO<Record>, "a receiver takes a message record or a ConnectionEvents");
            list.push_back(AddCallback<Record>(obj, Record::kEventIO.Name,
                                               [&obj, method](const Record& record) { (obj.*method)(record); }));
        }
    }

    // A record that names a secret field, as `static constexpr std::string_view kSecret = "accessToken";`, has its
    // failures told without the values that could hold the secret.
    template <class Record>
    static bool Read(const host::Value& arguments, std::string_view eventName, Record& record) {
        try {
            if (arguments.Items().empty()) throw host::Error("it has no argument");
            const host::Value& first = arguments.Items().front();
            if constexpr (requires { Record::kSecret; }) {
                if (!first.IsMap()) throw host::Error("it is not an object");
                const host::Value* secret = first.Find(Record::kSecret);
                if (secret && !secret->IsText()) throw host::Error("its '{}' is not text", Record::kSecret);
            }
            if (!first.IsMap()) first.FailExpected("an object");
            record = host::FromValue<Record>(first, host::kLenient);
            return true;
        } catch (const host::Error& error) {
            host::Log::Error("The socket event {} cannot be read as {}: {}", eventName, host::TypeName<Record>(),
                             error.what());
            return false;
        }
    }

    // Connected or Disconnected; an Error has an event of its own.
    host::Event<>& EventOf(ConnectionEvents eventType) const;
};

}  // namespace Orvane
