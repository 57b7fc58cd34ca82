#pragma once

#include "host/web/HttpClient.h"
#include "host/web/PageImage.h"

#include <chrono>
#include <sys/types.h>

namespace vumo {

/// A page being laid out by the program "pagelayout". A few hundred hostile bytes can hang or crash the layout engine,
/// so it runs in a process of its own, which is ended when this object is or when its time is up.
class PageLayoutJob {
public:
    PageLayoutJob(const HttpClient::Page& page, int width, int height);
    ~PageLayoutJob();
    PageLayoutJob(const PageLayoutJob&) = delete;
    PageLayoutJob& operator=(const PageLayoutJob&) = delete;

    bool isOver();
    /// Once it is over: the page, or nothing if it failed.
    std::optional<PageImage> result() const;

private:
    pid_t child = 0;
    int output;
    bool succeeded = false;
    std::chrono::steady_clock::time_point deadline;
};

} // namespace vumo
