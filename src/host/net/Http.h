#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "host/core/Task.h"

namespace host {

struct HttpResponse {
    bool IsSuccess() const { return error.empty(); }

    // 0 if no answer came.
    int status = 0;
    std::string body;
    // What went wrong: no connection, a certificate that does not check out, or a status that is not a success.
    std::string error;
};

// HTTP and HTTPS requests that never block a frame.
class Http {
public:
    // The request is part of the routine that awaits it, and is dropped if that ends first. It follows a few redirects,
    // but never from HTTPS to HTTP. A time limit of 0 is none.
    static Task<HttpResponse> Get(std::string url, std::chrono::milliseconds timeLimit = {});
    // Sends the body as it stands, of the given kind, such as "text/plain; charset=UTF-8".
    static Task<HttpResponse> Post(std::string url, std::string body, std::string contentType,
                                   std::chrono::milliseconds timeLimit = {});

    // Makes text safe as one part of a path or query.
    static std::string Escape(std::string_view text);
    static int PendingCount();

    // For the frame loop.
    static void Poll();
};

}  // namespace host
