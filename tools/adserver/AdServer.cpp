/*
 * Serves GET requests on the loopback address from its own threads, asking the observer first and
 * `answerFor` when that gives nothing.
 */
#include "adserver/AdServer.h"

#include "adserver/Pages.h"

#include <httplib.h>

namespace vumo {

AdServer::AdServer(int port, Observer observer) : server(std::make_unique<httplib::Server>()) {
    constexpr const char* LOOPBACK = "127.0.0.1";
    // The library's default would let a second server share the port unnoticed.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // One request for each connection, so no idle connection keeps a server thread busy when the
    // server is to stop.
    server->set_keep_alive_max_count(1);
    const int bound = port == 0 ? server->bind_to_any_port(LOOPBACK) : server->bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // Set before the handler is registered and not changed later, so the server's threads can read
    // it without a lock.
    address = std::string(LOOPBACK) + ":" + std::to_string(bound);

    server->Get(".*", [this, observer](const httplib::Request& request, httplib::Response& response) {
        std::optional<Answer> answer = observer(request.target);
        if (!answer)
            answer = answerFor(request.path, {request.params.begin(), request.params.end()}, address);
        response.status = answer->status;
        response.set_content(answer->body, answer->type.c_str());
    });
    listener = std::thread([this] { server->listen_after_bind(); });
    // Returning only once the server runs means that the destructor's `stop` takes effect and its
    // `join` can end.
    while (!server->is_running())
        std::this_thread::yield();
}

AdServer::~AdServer() {
    server->stop();
    listener.join();
}

} // namespace vumo
