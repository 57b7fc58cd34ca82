#pragma once

#include "host/web/HttpClient.h"
#include "host/web/PageImage.h"

#include <chrono>
#include <sys/types.h>
#include <utility>

namespace vumo {

/// A page being laid out by the program "pagelayout". A few hundred hostile bytes can hang or crash the layout engine,
/// so it runs in a process of its own, which is ended when this object is or when its time is up. That process does not
/// fetch: when the page shows pictures, they are fetched here, and the page is laid out once more with them.
class PageLayoutJob {
public:
    /// The client fetches the pictures, and must outlive the job.
    PageLayoutJob(HttpClient& client, const HttpClient::Page& page, int width, int height);
    ~PageLayoutJob();
    PageLayoutJob(const PageLayoutJob&) = delete;
    PageLayoutJob& operator=(const PageLayoutJob&) = delete;

    bool isOver();
    /// Once it is over: the page, or nothing if it failed. It can be taken once.
    std::optional<PageImage> result() { return std::exchange(laidOut, std::nullopt); }

private:
    void start();
    void end();
    /// Fetches those pictures of the page that it was not given, and tells whether there are any.
    bool fetchPictures();

    HttpClient& http;
    std::string address;
    int width, height;
    PageSource source;
    pid_t child = 0;
    int output = -1;
    bool fetched = false;
    bool over = false;
    int fetching = 0;
    std::vector<std::unique_ptr<WebRequest>> fetches;
    std::optional<PageImage> laidOut;
    std::chrono::steady_clock::time_point deadline;
};

} // namespace vumo
