#pragma once

#include "host/web/HttpClient.h"
#include "host/web/PageImage.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

namespace vumo {

/// A page being fetched and laid out by the program "pagelayout", on a thread of its own, so that each step follows
/// the one before at once and none waits for a frame. A few hundred hostile bytes can hang or crash the layout engine,
/// so it runs in a process of its own, which is ended when this object is or when its time is up. That process does not
/// fetch: when the page shows pictures, they are fetched here, and the page is laid out once more with them.
class PageLayoutJob {
public:
    /// The game's own layout program, beside the running one.
    static std::filesystem::path layoutProgram();

    PageLayoutJob(std::string url, int width, int height, std::filesystem::path program = layoutProgram());
    ~PageLayoutJob();
    PageLayoutJob(const PageLayoutJob&) = delete;
    PageLayoutJob& operator=(const PageLayoutJob&) = delete;

    bool isOver() const { return over.load(std::memory_order_acquire); }
    /// Once it is over: the page, or nothing if it failed. It can be taken once.
    std::optional<PageImage> result() { return std::exchange(laidOut, std::nullopt); }
    /// Once it is over: where the page came from, after any redirects.
    const std::string& address() const { return url; }

private:
    void run();
    /// Moves the transfers on until each has answered, or the job is given up.
    void finishTransfers(HttpClient& http) const;
    /// Fetches those pictures that the page lists and was not given, and tells whether there were any.
    bool fetchPictures(HttpClient& http, const std::vector<std::string>& listed);
    std::optional<PageImage> layOut() const;
    /// Waits until the descriptor can be read, and tells whether it can, before the time is up and the job given up.
    bool waitFor(int descriptor) const;
    std::chrono::milliseconds timeLeft() const;

    std::string url;
    const int width, height;
    const std::filesystem::path program;
    PageSource source;
    std::optional<PageImage> laidOut;
    /// The end of the step under way.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    /// Readable once the job is given up.
    const int cancel;
    std::atomic<bool> over = false;
    std::thread worker;
};

} // namespace vumo
