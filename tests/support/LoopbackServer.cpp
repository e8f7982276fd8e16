/*
 * Serves HTTP or HTTPS from a background thread and keeps what was asked of it. The constructor
 * registers the routes, binds the port and returns once the server runs, so Url can be used at
 * once. GET targets are recorded and answered by the handler, while POST bodies are recorded
 * without asking it.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <cstdlib>
#include <mutex>
#include <thread>

// The mutex guards both lists, which server threads fill while the test reads them.
struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::vector<std::string> posts;
};

LoopbackServer::LoopbackServer(Handler handler, const Certificate* certificate) : _state(std::make_unique<State>()) {
    // Keeps clients that heed this variable from sending loopback requests to a proxy. It holds
    // for the whole process.
    setenv("no_proxy", "127.0.0.1", 1);
    _state->server = certificate
                         ? std::make_unique<httplib::SSLServer>(certificate->file.c_str(), certificate->keyFile.c_str())
                         : std::make_unique<httplib::Server>();
    _state->server->set_keep_alive_max_count(1);  // An idle connection would hold up the shutdown.
    _state->server->Get(".*", [this, handler](const httplib::Request& request, httplib::Response& response) {
        {
            // The lock ends with this block, before the handler runs, so a handler may call
            // Requests without a deadlock.
            const std::scoped_lock lock(_state->mutex);
            _state->requests.push_back(request.target);
        }
        const Reply reply = handler(request.target);
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    });
    _state->server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(_state->mutex);
        _state->posts.push_back(request.body);
        response.set_content("ok", "text/plain");
    });

    // Binding comes before the thread starts, because the URL needs the port that the system
    // picks.
    const int port = _state->server->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("the test server could not start");
    _url = (certificate ? "https" : "http") + ("://127.0.0.1:" + std::to_string(port));
    _state->thread = std::thread([this] { _state->server->listen_after_bind(); });
    while (!_state->server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stopping makes listen_after_bind return, without which the join would wait forever.
    _state->server->stop();
    _state->thread.join();
}

std::vector<std::string> LoopbackServer::Requests() const {
    // The copy is made under the lock, so the caller can read it while more requests arrive.
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

std::vector<std::string> LoopbackServer::Posts() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->posts;
}
