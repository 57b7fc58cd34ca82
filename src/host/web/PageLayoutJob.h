#pragma once

#include "host/web/HttpClient.h"
#include "host/web/PageImage.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

namespace vumo {

/// Fetches pages and has them laid out by the program "pagelayout", all on one thread of its own with one client, so
/// that each step of a page follows the one before at once and none waits for a frame. A few hundred hostile bytes can
/// hang or crash the layout engine, so it runs in a process of its own, which is ended when its page is given up or its
/// time is up. That process does not fetch: when the page shows pictures, they are fetched here, and the page is laid
/// out once more with them.
class PageLoader {
public:
    PageLoader();
    /// Gives up every page still on its way.
    ~PageLoader();
    PageLoader(const PageLoader&) = delete;
    PageLoader& operator=(const PageLoader&) = delete;

private:
    friend class PageLayoutJob;
    struct Load;

    void add(std::shared_ptr<Load> load);
    void wake() const;
    void run();
    /// Takes the load a step further if it can go on now, and tells whether it did.
    bool advance(Load& load);
    /// Fetches those pictures that the page lists and was not given, and tells whether there were any.
    bool fetchPictures(Load& load);

    /// Used on the thread alone.
    HttpClient http;
    std::mutex mutex;
    std::vector<std::shared_ptr<Load>> arriving;
    bool stopping = false;
    /// Readable when there is news for the thread.
    const int news;
    std::thread worker;
};

/// A page on its way, given up when this object is destroyed before it is over.
class PageLayoutJob {
public:
    /// The game's own layout program, beside the running one.
    static std::filesystem::path layoutProgram();

    PageLayoutJob(std::shared_ptr<PageLoader> loader, std::string url, int width, int height,
                  std::filesystem::path program = layoutProgram());
    ~PageLayoutJob();
    PageLayoutJob(const PageLayoutJob&) = delete;
    PageLayoutJob& operator=(const PageLayoutJob&) = delete;

    bool isOver() const;
    /// Once it is over: the page, or nothing if it failed. It can be taken once.
    std::optional<PageImage> result();
    /// Once it is over: where the page came from, after any redirects.
    const std::string& address() const;

private:
    std::shared_ptr<PageLoader> loader;
    std::shared_ptr<PageLoader::Load> load;
};

} // namespace vumo
