/*
 * Runs HTTP requests on one shared libcurl multi handle without blocking. Get and Post each build
 * a Transfer inside their coroutine, wait until it reports itself finished, then move its response
 * out. Poll does the actual work: it advances the transfers, and libcurl hands body bytes to
 * Receive and results to Finish, which ends the wait. A request therefore makes progress only
 * while Poll keeps being called.
 */
#include "host/net/Http.h"

#include <curl/curl.h>
#include <strings.h>

#include <cctype>
#include <memory>

#include "host/core/Error.h"
#include "host/core/Wait.h"

namespace host {
namespace {

constexpr long kMostRedirects = 5;
// In bytes: 16 << 20 is 16,777,216, and a body of exactly that size still passes.
constexpr size_t kLargestBody = 16 << 20;

// Counts the Transfer objects that exist, so a finished one still counts until its coroutine lets
// go of it.
int s_pending = 0;

// Made for the first request, so a game that sends none never touches the network.
CURLM* Transfers() {
    static CURLM* const transfers = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!transfers) throw Error("the HTTP client could not start");
    return transfers;
}

struct Upload {
    const std::string& body;
    const std::string& contentType;
};

// One request under way.
class Transfer {
public:
    Transfer(const std::string& url, std::chrono::milliseconds timeLimit, const Upload* upload = nullptr)
        : _transfers(Transfers()), _handle(curl_easy_init(), curl_easy_cleanup) {
        if (!_handle) throw Error("the HTTP client could not start");
        const bool isSecure = strncasecmp(url.c_str(), "https:", 6) == 0;
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Dropping a request must not wait for a slow name server.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        if (upload) Post(*upload);
        // libcurl now holds pointers to this object, which is why it can be neither copied nor
        // moved.
        curl_multi_add_handle(_transfers, _handle.get());
        ++s_pending;
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle leaves the multi handle before the members are destroyed, since _handle then
        // frees it. This also drops a request that is still running.
        curl_multi_remove_handle(_transfers, _handle.get());
        if (_headers) curl_slist_free_all(_headers);
        --s_pending;
    }

    bool IsFinished() const { return _isFinished; }
    HttpResponse TakeResponse() { return std::move(_response); }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        // Receive causes this code by refusing bytes. The status is stored in every case, so a 404
        // gives status 404, an error text and the body that came with it.
        if (result == CURLE_WRITE_ERROR) {
            _response.error = "The answer is too large";
        } else if (result != CURLE_OK) {
            _response.error = curl_easy_strerror(result);
        } else if (status < 200 || status > 299) {
            _response.error = fmt::format("HTTP status {}", status);
        }
        _isFinished = true;
    }

private:
    // The body is copied, so the caller's text may go before the transfer ends.
    void Post(const Upload& upload) {
        // The size must be set before the copy is made: libcurl would otherwise measure the text
        // up to its first zero byte and cut off the rest.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, upload.body.c_str());
        const std::string contentType = "Content-Type: " + upload.contentType;
        _headers = curl_slist_append(nullptr, contentType.c_str());
        Set(CURLOPT_HTTPHEADER, _headers);
    }

    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_handle.get(), option, value);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->_response.body;
        // Taking fewer bytes than offered makes libcurl abort the transfer with a write error.
        if (body.size() + count > kLargestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* _transfers;
    std::unique_ptr<CURL, void (*)(CURL*)> _handle;
    HttpResponse _response;
    curl_slist* _headers = nullptr;
    bool _isFinished = false;
};

}  // namespace

Task<HttpResponse> Http::Get(std::string url, std::chrono::milliseconds timeLimit) {
    Transfer transfer(url, timeLimit);
    auto finished = [&transfer] { return transfer.IsFinished(); };
    co_await Until(finished);
    co_return transfer.TakeResponse();
}

Task<HttpResponse> Http::Post(std::string url, std::string body, std::string contentType,
                              std::chrono::milliseconds timeLimit) {
    // Holds references only, to parameters that live in the coroutine's frame.
    const Upload upload{body, contentType};
    Transfer transfer(url, timeLimit, &upload);
    auto finished = [&transfer] { return transfer.IsFinished(); };
    co_await Until(finished);
    co_return transfer.TakeResponse();
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    // Unsigned, so bytes above 127 do not turn negative: "é" in UTF-8 becomes "%C3%A9", and a
    // space "%20".
    for (const unsigned char byte : text) {
        const bool isSafe =
            (byte < 128 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        escaped += isSafe ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

int Http::PendingCount() {
    return s_pending;
}

void Http::Poll() {
    // Leaving here also keeps polling alone from starting libcurl.
    if (s_pending == 0) return;
    int ignored = 0;
    curl_multi_perform(Transfers(), &ignored);
    while (const CURLMsg* message = curl_multi_info_read(Transfers(), &ignored)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish only records the result and leaves the handle in place, because the message is
        // valid only until its handle is removed.
        if (message->msg == CURLMSG_DONE) reinterpret_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

}  // namespace host
