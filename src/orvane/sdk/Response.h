/*
 * Shapes the server's replies: a common status and message, to which two derived records add data
 * of their own.
 */
#pragma once

#include <string>

#include "host/content/Fields.h"

namespace Orvane {

// What the event log's server answers.
struct Response {
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_REDIRECT = 1;
    static constexpr int STATUS_DISABLE_LOG = 2;

    void Describe(host::Fields& field) {
        field("status", status);
        field("message", message);
    }

    int status = STATUS_OK;
    std::string message;
};

struct SessionStartResponse : Response {
    // Describe isn't virtual, so this one hides the base's and has to call it; otherwise status
    // and message would be left out.
    void Describe(host::Fields& field) {
        Response::Describe(field);
        field("sessionId", sessionId);
        field("baseUrl", baseUrl);
    }

    std::string sessionId;
    std::string baseUrl;
};

// T must be default-constructible and of a kind that Fields can take.
template <class T>
struct GetPropertiesResponse : Response {
    void Describe(host::Fields& field) {
        Response::Describe(field);
        field("clientData", clientData);
    }

    T clientData{};
};

}  // namespace Orvane
