#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace vumo {

/// A stand-in for the ad server and the push server, on the loopback address. It runs until it is destroyed.
class AdServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string type = "text/html; charset=utf-8";
    };
    /// Hears each request's path and query, on the server's threads, and may answer in the server's place.
    using Observer = std::function<std::optional<Answer>(const std::string& target)>;

    /// Port 0 takes any that is free.
    AdServer(int port, Observer observer);
    ~AdServer();

    /// "127.0.0.1:PORT"
    const std::string& host() const { return address; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread listener;
};

} // namespace vumo
