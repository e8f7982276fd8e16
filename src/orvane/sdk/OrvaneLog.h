#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "host/scene/Scene.h"
#include "host/storage/Json.h"
#include "orvane/sdk/KeyValues.h"
#include "orvane/sdk/Response.h"

namespace Orvane {

// The client of the event log's server. It opens one session a run and sends each event as a GET. What is made before
// the session opens, or fails to arrive, waits in a queue. Without an address, nothing is sent or queued.
class OrvaneLog : public host::Component {
public:
    template <class T>
    using PropertiesCallback = std::function<void(const std::optional<GetPropertiesResponse<T>>&)>;

    static constexpr std::string_view CLIENT_ID = "OrvaneSdk.Log.clientId";

    // Makes the object that holds the one instance for the rest of the run.
    static void Init();
    static host::Ref<OrvaneLog> Instance() { return s_instance; }

    static void Log(std::string_view eventName, const KeyValues& keyValues);
    // Properties are kept on the server, for this client.
    static void SetProperties(const KeyValues& keyValues);
    // `done` gets nothing if no readable reply comes. It is not called if `owner` has gone, or there are no keys.
    template <class T>
    static void GetProperties(const host::Object& owner, PropertiesCallback<T> done, std::vector<std::string> keys) {
        host::StartTask(owner, ReadProperties<T>(std::move(done), std::move(keys)));
    }

    static std::string BuildUrl(std::string_view baseUrl, std::string_view path, const KeyValues& parameters);
    static std::string BuildParams(const KeyValues& parameters);
    static std::string ConvertValue(const LogValue& value);
    // Only to an HTTP or HTTPS address, and never from the second to the first.
    static bool MayRedirect(std::string_view from, std::string_view to);

    // One GET, outside the queue. `done` gets the reply, or nothing.
    template <class Reply>
    void Request(std::string url, std::function<void(std::optional<Reply>)> done) {
        StartRoutine(Deliver<Reply>(std::move(url), std::move(done)));
    }
    template <class Reply>
    void Request(std::string_view path, const KeyValues& parameters, std::function<void(std::optional<Reply>)> done) {
        Request<Reply>(BuildUrl(_baseUrl, path, parameters), std::move(done));
    }

    void SessionStart();
    void ProcessPending();

    bool HasSession() const { return !_sessionId.empty(); }
    size_t PendingCount() const { return _pendingRequests.size(); }

protected:
    void OnCreate() override;

private:
    struct UrlEntry {
        std::string url;
        int retryCount = 0;
    };

    // Only the reply to an event can switch the log off.
    enum class Kind { Event, PropertyWrite };

    template <class T>
    static host::Routine ReadProperties(PropertiesCallback<T> done, std::vector<std::string> keys) {
        std::optional<GetPropertiesResponse<T>> reply;
        if (!s_instance || !s_instance->HasSession()) {
            reply.emplace().status = Response::STATUS_REDIRECT;
            reply->message = "Session null. Call Start first";
        } else if (keys.empty()) {
            co_return Trace("Empty keys. Ignore request!");
        } else {
            reply = co_await Request<GetPropertiesResponse<T>>(s_instance->PropertyReadUrl(keys));
        }
        if (done) done(reply);
    }

    template <class Reply>
    static host::Routine Deliver(std::string url, std::function<void(std::optional<Reply>)> done) {
        // The check sees the awaited expression once for each step of the wait, and so a move in it as three.
        std::optional<Reply> reply = co_await Request<Reply>(std::move(url));  // NOLINT(bugprone-use-after-move)
        if (done) done(std::move(reply));
    }

    // Nothing if the transfer fails, or the body is not such a record.
    template <class Reply>
    static host::Task<std::optional<Reply>> Request(std::string url) {
        const std::optional<std::string> body = co_await Fetch(std::move(url));
        if (!body) co_return std::nullopt;
        try {
            const host::Value json = host::ParseJson(*body);
            if (!json.IsMap()) json.FailExpected("an object");
            co_return host::FromValue<Reply>(json, host::kLenient);
        } catch (const host::Error& error) {
            host::Log::Error("The event log's reply cannot be read: {}", error.what());
            co_return std::nullopt;
        }
    }

    static host::Task<std::optional<std::string>> Fetch(std::string url);
    // A diagnostic line, for builds with the development token.
    static void Trace(std::string_view line);

    std::string ClientPath(std::string_view request) const;
    std::string PropertyReadUrl(const std::vector<std::string>& keys) const;

    host::Routine OpenSession();
    host::Task<std::optional<SessionStartResponse>> RequestSession();
    void Submit(Kind kind, std::string url);
    host::Routine SendDirectly(Kind kind, std::string url);
    host::Routine SendQueued(UrlEntry entry);
    void Enqueue(UrlEntry entry);
    void Disable();

    static inline host::Ref<OrvaneLog> s_instance;

    std::string _baseUrl;
    std::string _sessionId;
    std::string _clientId;
    std::string _appToken;
    int _appVersion = 1;

    host::RoutineHandle _opening;
    std::deque<UrlEntry> _pendingRequests;
    // Whether a request from the queue is under way.
    bool _processPending = false;
    bool _disableLog = false;
};

}  // namespace Orvane
