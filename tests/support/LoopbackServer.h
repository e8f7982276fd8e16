#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A real HTTP server on 127.0.0.1, on a free port. Its handler runs on the server's own threads.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string location;
    };

    struct Certificate {
        std::string file;
        std::string keyFile;
    };

    // Gets the path with its query, as it was sent.
    using Handler = std::function<Reply(const std::string& target)>;

    // With a certificate it speaks HTTPS.
    explicit LoopbackServer(Handler handler, const Certificate* certificate = nullptr);
    ~LoopbackServer();

    // Without a closing slash.
    const std::string& Url() const { return _url; }
    // The targets asked for so far, in order.
    std::vector<std::string> Requests() const;
    // The bodies posted so far, in order. A post is answered "ok".
    std::vector<std::string> Posts() const;

private:
    struct State;

    std::unique_ptr<State> _state;
    std::string _url;
};
