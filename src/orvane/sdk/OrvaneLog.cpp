/*
 * Turns events and property writes into GET addresses and sends them to the event log's server.
 * Init makes the component, whose OnCreate loads the client id and settings and starts
 * OpenSession. Submit sends at once when a session is open and queues otherwise; OpenSession runs
 * the queue once it has an id. A direct send that fails joins the queue too, and ProcessPending
 * and SendQueued call each other to work through it. After Disable, new events are dropped and the
 * queue stands still.
 */
#include "orvane/sdk/OrvaneLog.h"

#include <fmt/format.h>

#include "host/core/Text.h"
#include "host/net/Http.h"
#include "host/storage/Crypto.h"
#include "host/storage/Preferences.h"
#include "orvane/sdk/AppUtils.h"
#include "orvane/sdk/OrvaneConfig.h"

namespace Orvane {

using host::Http;

namespace {

constexpr float SESSION_START_RETRY_TIME = 30;
constexpr float LOG_RETRY_TIME = 5;
constexpr int MAX_LOG_RETRIES = 5;
constexpr std::string_view CHARS = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t CLIENT_ID_LENGTH = 24;

constexpr int kPlatform = 4;
constexpr int kMostRedirects = 5;
constexpr std::string_view kDevelopmentToken = "test";
// In the order of LogValue's alternatives.
constexpr std::array<std::string_view, std::variant_size_v<LogValue>> kTypePrefixes{"",   "_i", "_f", "_b", "_l", "_d",
                                                                                    "_S", "_I", "_F", "_B", "_L", "_D"};

std::string NewClientId() {
    // Bytes from here up would favour the first characters.
    constexpr size_t kFairLimit = 256 - 256 % CHARS.size();
    std::string id(CLIENT_ID_LENGTH, ' ');
    for (size_t drawn = 0; drawn < id.size();) {
        const unsigned char byte = host::StrongRandomBytes(1).front();
        // With 36 characters the limit is 252, seven full rounds: byte 251 gives index 35, the
        // last one, while 252 to 255 are drawn again.
        if (byte < kFairLimit) id[drawn++] = CHARS[byte % CHARS.size()];
    }
    return id;
}

std::string LoadClientId() {
    // The id is made once and stored, so later runs present themselves as the same client. An
    // empty stored text counts as none.
    if (std::string kept = host::Preferences::GetText(OrvaneLog::CLIENT_ID); !kept.empty()) return kept;
    std::string id = NewClientId();
    host::Preferences::SetText(OrvaneLog::CLIENT_ID, id);
    return id;
}

// Escapes the words between spaces one by one and joins them with plus signs, so "a b" becomes
// "a+b".
std::string EscapeForQuery(std::string_view text) {
    std::vector<std::string> words;
    for (const std::string_view word : host::Split(text, ' ')) words.push_back(Http::Escape(word));
    return fmt::to_string(fmt::join(words, "+"));
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && host::EqualsIgnoringCase(url.substr(0, scheme.size()), scheme);
}

}  // namespace

void OrvaneLog::Init() {
    host::SceneObject::Create("OrvaneLog").AddComponent<OrvaneLog>();
}

void OrvaneLog::OnCreate() {
    s_instance = this;
    GetObject().KeepAcrossLoads();
    _clientId = LoadClientId();
    _baseUrl = OrvaneConfig::CONFIG().eventLogUrl;
    _appToken = OrvaneConfig::CONFIG().appToken;
    _appVersion = AppUtils::ComputeVersionCode().value_or(1);
    // Comes last, because the session request is built from the id, address, token and version set
    // above.
    SessionStart();
}

void OrvaneLog::Log(std::string_view eventName, const KeyValues& keyValues) {
    if (!s_instance || s_instance->_disableLog) return;
    const std::string path = fmt::format("{}/{}", s_instance->ClientPath("log"), Http::Escape(eventName));
    s_instance->Submit(Kind::Event, BuildUrl(s_instance->_baseUrl, path, keyValues));
}

void OrvaneLog::SetProperties(const KeyValues& keyValues) {
    if (!s_instance) return;
    s_instance->Submit(Kind::PropertyWrite, BuildUrl(s_instance->_baseUrl, s_instance->ClientPath("set"), keyValues));
}

std::string OrvaneLog::BuildUrl(std::string_view baseUrl, std::string_view path, const KeyValues& parameters) {
    // The format below puts in its own slash, so one at the end of the base is taken off first.
    if (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
    const std::string query = BuildParams(parameters);
    return fmt::format("{}/{}{}{}", baseUrl, path, query.empty() ? "" : "?", query);
}

std::string OrvaneLog::BuildParams(const KeyValues& parameters) {
    std::vector<std::string> pairs;
    // Keys and values alternate. The bound i + 1 leaves out a last key that has no value: of three
    // entries, only the first two are used.
    for (size_t i = 0; i + 1 < parameters.size(); i += 2) {
        // The equals sign is part of what is compared, so key "a" does not match an earlier pair
        // of key "ab".
        const std::string key = EscapeForQuery(ToText(parameters[i])) + '=';
        // A key that comes again keeps its place.
        const auto earlier =
            std::ranges::find_if(pairs, [&](const std::string& pair) { return pair.starts_with(key); });
        (earlier != pairs.end() ? *earlier : pairs.emplace_back()) = key + ConvertValue(parameters[i + 1]);
    }
    return fmt::to_string(fmt::join(pairs, "&"));
}

std::string OrvaneLog::ConvertValue(const LogValue& value) {
    std::vector<std::string> items;
    if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
        // Texts are taken whole, not split, so a semicolon inside one does not break it into two
        // items.
        items = *texts;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        items = {*text};
    } else {
        // Numbers need escaping too: an exponent has a plus sign.
        const std::string joined = ToText(value);
        for (const std::string_view item : host::Split(joined, ';')) items.emplace_back(item);
    }
    std::ranges::transform(items, items.begin(), EscapeForQuery);
    // The separators go in after the escaping, so they stay plain semicolons between the items.
    return fmt::format("{}{}", kTypePrefixes[value.index()], fmt::join(items, ";"));
}

bool OrvaneLog::MayRedirect(std::string_view from, std::string_view to) {
    return HasScheme(to, "https://") || (HasScheme(to, "http://") && !HasScheme(from, "https://"));
}

std::string OrvaneLog::ClientPath(std::string_view request) const {
    return fmt::format("{}/{}/{}", request, Http::Escape(_appToken), Http::Escape(_clientId));
}

std::string OrvaneLog::PropertyReadUrl(const std::vector<std::string>& keys) const {
    return BuildUrl(_baseUrl, ClientPath("get"), {"keys", keys});
}

host::Task<std::optional<std::string>> OrvaneLog::Fetch(std::string url) {
    Trace(url);
    const host::HttpResponse response = co_await Http::Get(std::move(url));
    // A body over the size limit counts as a failed transfer and never reaches the JSON parser.
    if (!response.IsSuccess() || response.body.size() > host::kLargestRemoteJson) co_return std::nullopt;
    Trace(response.body);
    co_return response.body;
}

void OrvaneLog::Trace(std::string_view line) {
    if (OrvaneConfig::CONFIG().appToken == kDevelopmentToken) host::Log::Write(host::LogLevel::Info, line);
}

void OrvaneLog::SessionStart() {
    // A repeated call does nothing while a session is open or an attempt is still running.
    if (!_baseUrl.empty() && !HasSession() && !_opening.IsRunning()) _opening = StartRoutine(OpenSession());
}

// Tries without limit, waiting 30 seconds after each failure, until the server gives a session id
// or switches the log off.
host::Routine OrvaneLog::OpenSession() {
    while (true) {
        const std::optional<SessionStartResponse> reply = co_await RequestSession();
        if (reply && reply->status == Response::STATUS_DISABLE_LOG) co_return Disable();
        // Any JSON object reads as a success, so it takes an id to make one.
        if (reply && reply->status == Response::STATUS_OK && !reply->sessionId.empty()) {
            _sessionId = reply->sessionId;
            Trace(fmt::format("sessionId: {}", _sessionId));
            // Sends what Submit queued before there was a session. The id is already set, so new
            // requests now go out directly.
            co_return ProcessPending();
        }
        co_await host::Seconds(SESSION_START_RETRY_TIME);
    }
}

host::Task<std::optional<SessionStartResponse>> OrvaneLog::RequestSession() {
    const KeyValues parameters{"version", _appVersion, "platform", kPlatform};
    for (int redirects = 0;; ++redirects) {
        const std::optional<SessionStartResponse> reply =
            co_await Request<SessionStartResponse>(BuildUrl(_baseUrl, ClientPath("session_start"), parameters));
        if (!reply || reply->status != Response::STATUS_REDIRECT) co_return reply;
        // Five redirects are followed, at counts 0 to 4. A sixth, or one to an address that is not
        // allowed, ends this attempt, and OpenSession waits before the next.
        if (redirects == kMostRedirects || !MayRedirect(_baseUrl, reply->baseUrl)) co_return std::nullopt;
        // The new address is kept in the member, so events built later, and later session
        // attempts, use it too.
        _baseUrl = reply->baseUrl;
    }
}

void OrvaneLog::Submit(Kind kind, std::string url) {
    if (HasSession()) {
        StartRoutine(SendDirectly(kind, std::move(url)));
    } else if (!_baseUrl.empty()) {
        Enqueue({std::move(url)});
    }
}

host::Routine OrvaneLog::SendDirectly(Kind kind, std::string url) {
    const std::optional<Response> reply = co_await Request<Response>(url);
    if (!reply) {
        // The direct try counts as the first failure, so five tries from the queue remain, six in
        // all. An entry that Submit queued starts at 0 and also gets six.
        Enqueue({url, 1});
        ProcessPending();
    } else if (kind == Kind::Event && reply->status == Response::STATUS_DISABLE_LOG) {
        Disable();
    }
}

void OrvaneLog::Enqueue(UrlEntry entry) {
    Trace(fmt::format("add queue: {}", entry.url));
    _pendingRequests.push_back(std::move(entry));
}

void OrvaneLog::ProcessPending() {
    Trace(fmt::format("queue: {}", _pendingRequests.size()));
    if (_processPending || _disableLog || _pendingRequests.empty()) return;
    // The entry leaves the queue before it is sent, so PendingCount leaves out the one under way.
    UrlEntry head = std::move(_pendingRequests.front());
    _pendingRequests.pop_front();
    StartRoutine(SendQueued(std::move(head)));
}

host::Routine OrvaneLog::SendQueued(UrlEntry entry) {
    _processPending = true;
    const std::optional<Response> reply = co_await Request<Response>(entry.url);
    // Must be cleared before ProcessPending is called below, which would otherwise return at once
    // and leave the queue standing.
    _processPending = false;
    if (!reply && ++entry.retryCount <= MAX_LOG_RETRIES) {
        // Goes back to the front, so it stays ahead of the entries made after it. The fifth
        // failure still returns it here; the sixth raises the count to 6 and discards it.
        _pendingRequests.push_front(std::move(entry));
        co_await host::Seconds(LOG_RETRY_TIME);
    } else if (!reply) {
        Trace(fmt::format("discard log: {}", entry.url));
    }
    // Success, discard and retry all end here, so one request leads to the next until the queue is
    // empty or the log is disabled.
    ProcessPending();
}

void OrvaneLog::Disable() {
    // Entries still queued are not removed; they stay unsent, because ProcessPending checks this
    // flag.
    _disableLog = true;
    host::Log::Info("Orvane log disabled");
}

}  // namespace Orvane
