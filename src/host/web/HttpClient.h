#pragma once

#include "runtime/ports/Web.h"

#include <chrono>
#include <vector>

namespace vumo {

/// GET requests that never block: http and https only, also after a redirect, and bounded in size and in time.
class HttpClient {
public:
    struct Page {
        std::string body;
        /// The address after any redirects.
        std::string url;
    };
    using Answer = std::function<void(std::optional<Page>)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    [[nodiscard]] std::unique_ptr<WebRequest> get(const std::string& url, Answer onAnswer);
    /// Moves the transfers on, and tells whether any is still under way.
    bool pump();
    /// Hands over the answers that have come.
    void deliver();
    /// Waits until a transfer may have moved, one of the descriptors can be read, or the time is up, and tells which
    /// can be read.
    std::vector<int> wait(const std::vector<int>& descriptors, std::chrono::milliseconds most);

private:
    class Transfer;

    void* multi;
    std::vector<Transfer*> transfers;
    int underWay = 0;
};

} // namespace vumo
