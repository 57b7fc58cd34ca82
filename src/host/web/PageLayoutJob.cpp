#include "host/web/PageLayoutJob.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <ranges>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace vumo {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds PATIENCE{10};
/// How long the pictures may take after the first layout. A page whose pictures are slow shows without them, since the
/// second layout must still have time before the job as a whole is given up.
constexpr std::chrono::seconds PICTURE_PATIENCE{4};
constexpr std::chrono::seconds LAYOUT_RESERVE{2};

/// The layout needs nothing of the game's environment. The sanitizers, where the game has them, take their settings
/// from there.
std::vector<std::string> layoutEnvironment() {
    std::vector<std::string> words;
#ifdef __SANITIZE_ADDRESS__
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            words.push_back(std::string(name) + "=" + value);
#endif
    return words;
}

std::optional<PageImage> readPage(int file) {
    const off_t size = lseek(file, 0, SEEK_END);
    void* bytes = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
    if (bytes == MAP_FAILED)
        return std::nullopt;
    auto page = PageImage::parse({static_cast<const char*>(bytes), static_cast<std::size_t>(size)});
    munmap(bytes, size);
    return page;
}

/// A run of the layout program, ended when this object is destroyed if it has not ended by itself.
class Layout {
public:
    Layout(const std::filesystem::path& program, int width, int height, const std::string& url,
           const PageSource& source);
    ~Layout();
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    /// Readable once the process has ended, or below 0 if it did not start.
    int exit() const { return ended; }
    bool hasEnded() const;
    /// The page, or nothing if it failed or has not ended.
    std::optional<PageImage> page();

private:
    pid_t child = 0;
    int ended = -1;
    /// Files in memory rather than pipes: neither side ever has to wait for the other.
    const int output = memfd_create("page", MFD_CLOEXEC);
};

Layout::Layout(const std::filesystem::path& program, int width, int height, const std::string& url,
               const PageSource& source) {
    const int input = memfd_create("html", MFD_CLOEXEC);
    const std::string bytes = source.serialise();
    std::vector<std::string> words = {program, std::to_string(width), std::to_string(height), url};
    std::vector<std::string> settings = layoutEnvironment();
    std::vector<char*> arguments, environment;
    for (auto [from, to] : {std::pair{&words, &arguments}, std::pair{&settings, &environment}}) {
        for (std::string& word : *from)
            to->push_back(word.data());
        to->push_back(nullptr);
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    // Whatever the game or a library holds open, close-on-exec or not, stays behind.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    if (pwrite(input, bytes.data(), bytes.size(), 0) != std::ssize(bytes) ||
        posix_spawn(&child, arguments[0], &files, nullptr, arguments.data(), environment.data()) != 0)
        child = 0;
    posix_spawn_file_actions_destroy(&files);
    close(input);
    // The header of this C library declares no C linkage for it.
    if (child != 0)
        ended = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
}

Layout::~Layout() {
    if (child != 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    if (ended >= 0)
        close(ended);
    close(output);
}

bool Layout::hasEnded() const {
    pollfd exit{ended, POLLIN, 0};
    return ended < 0 || poll(&exit, 1, 0) > 0;
}

std::optional<PageImage> Layout::page() {
    int status = 0;
    // One that is still running when its time is up is left to the destructor, which ends it.
    if (child == 0 || ended < 0 || !hasEnded() || waitpid(std::exchange(child, 0), &status, 0) <= 0 || status != 0)
        return std::nullopt;
    return readPage(output);
}

} // namespace

struct PageLoader::Load {
    enum class Step { Page, FirstLayout, Pictures, SecondLayout };

    Load(std::string address, int viewWidth, int viewHeight, std::filesystem::path layout)
        : width(viewWidth), height(viewHeight), program(std::move(layout)), url(std::move(address)) {}

    /// Lays the page out as it stands, with the pictures that have come, until `next` finds the layout over.
    void layOut(Step next) {
        layout.emplace(program, width, height, url, source);
        step = next;
    }
    /// The layout's page once it has ended, or nothing if it failed or was still running at the deadline, when it is
    /// ended; nothing either while it may still answer.
    std::optional<std::optional<PageImage>> layoutsPage(Clock::time_point now) {
        if (!layout->hasEnded() && now < deadline)
            return std::nullopt;
        std::optional<PageImage> laid = layout->page();
        layout.reset();
        return laid;
    }

    const int width, height;
    const std::filesystem::path program;
    std::atomic<bool> givenUp = false;
    /// Set on the loader's thread until the load is over.
    std::string url;
    std::optional<PageImage> laidOut;
    std::atomic<bool> over = false;

    // The loader's own.
    Step step = Step::Page;
    std::unique_ptr<WebRequest> request;
    std::optional<HttpClient::Page> page;
    bool answered = false;
    std::vector<std::unique_ptr<WebRequest>> fetches;
    std::size_t fetching = 0;
    PageSource source;
    std::optional<Layout> layout;
    /// The end of the step under way, and the end of the whole load once its page has come.
    Clock::time_point deadline = Clock::time_point::max(), end = Clock::time_point::max();
};

PageLoader::PageLoader() : news(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), worker([this] { run(); }) {}

PageLoader::~PageLoader() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wake();
    worker.join();
    close(news);
}

void PageLoader::add(std::shared_ptr<Load> load) {
    {
        const std::scoped_lock lock(mutex);
        arriving.push_back(std::move(load));
    }
    wake();
}

void PageLoader::wake() const {
    // This fails only when the count is full, and then the thread has news to read anyway.
    const std::uint64_t one = 1;
    if (write(news, &one, sizeof one) < 0)
        errno = 0;
}

void PageLoader::run() {
    std::vector<std::shared_ptr<Load>> loads, started;
    for (bool hasNews = true;;) {
        if (hasNews) {
            std::uint64_t count = 0;
            if (read(news, &count, sizeof count) < 0)
                errno = 0;
            const std::scoped_lock lock(mutex);
            if (stopping)
                break;
            started.swap(arriving);
        }
        for (auto& load : started) {
            load->request = http.get(load->url, [&load = *load](std::optional<HttpClient::Page> answer) {
                load.page = std::move(answer);
                load.answered = true;
            });
            loads.push_back(std::move(load));
        }
        started.clear();
        http.pump();
        http.deliver();
        for (const auto& load : loads)
            while (advance(*load))
                continue;
        std::erase_if(loads, [](const auto& load) { return load->over.load(std::memory_order_relaxed); });
        std::vector<int> descriptors = {news};
        auto nearest = Clock::time_point::max();
        for (const auto& load : loads) {
            if (load->layout && load->layout->exit() >= 0)
                descriptors.push_back(load->layout->exit());
            nearest = std::min(nearest, load->deadline);
        }
        const auto most = nearest == Clock::time_point::max()
                              ? std::chrono::milliseconds(INT_MAX)
                              : std::chrono::ceil<std::chrono::milliseconds>(nearest - Clock::now());
        const std::vector<int> readable = http.wait(descriptors, most);
        hasNews = std::ranges::find(readable, news) != readable.end();
    }
}

bool PageLoader::advance(Load& load) {
    if (load.givenUp.load(std::memory_order_relaxed)) {
        load.layout.reset();
        load.request.reset();
        load.fetches.clear();
        load.over.store(true, std::memory_order_release);
        return false;
    }
    const auto now = Clock::now();
    switch (load.step) {
    case Load::Step::Page:
        if (!load.answered)
            return false;
        load.request.reset();
        if (!load.page)
            break;
        load.url = std::move(load.page->url);
        load.source.html = std::move(load.page->body);
        load.end = now + PATIENCE;
        load.deadline = load.end;
        load.layOut(Load::Step::FirstLayout);
        return true;
    case Load::Step::FirstLayout: {
        auto laid = load.layoutsPage(now);
        if (!laid)
            return false;
        load.laidOut = std::move(*laid);
        load.deadline = std::min(now + PICTURE_PATIENCE, load.end - LAYOUT_RESERVE);
        if (!load.laidOut || !fetchPictures(load))
            break;
        load.step = Load::Step::Pictures;
        return true;
    }
    case Load::Step::Pictures:
        if (load.fetching > 0 && now < load.deadline)
            return false;
        // Every picture has come, failed to, or is too late: the page once more, with those that came.
        load.fetches.clear();
        load.deadline = load.end;
        load.layOut(Load::Step::SecondLayout);
        return true;
    case Load::Step::SecondLayout: {
        auto laid = load.layoutsPage(now);
        if (!laid)
            return false;
        // Should it fail, the page stands as it was laid out without them.
        if (*laid)
            load.laidOut = std::move(*laid);
        break;
    }
    }
    load.deadline = Clock::time_point::max();
    load.over.store(true, std::memory_order_release);
    return false;
}

bool PageLoader::fetchPictures(Load& load) {
    // The list comes from the layout, which a hostile page may have taken over.
    for (const std::string& picture : load.laidOut->pictures | std::views::take(PageSource::MOST_PICTURES)) {
        if (load.source.pictures.contains(picture))
            continue;
        ++load.fetching;
        load.fetches.push_back(http.get(picture, [&load, picture](std::optional<HttpClient::Page> file) {
            --load.fetching;
            if (file)
                load.source.pictures[picture] = std::move(file->body);
        }));
    }
    return !load.fetches.empty();
}

std::filesystem::path PageLayoutJob::layoutProgram() {
    static const auto beside = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pagelayout");
    return beside;
}

PageLayoutJob::PageLayoutJob(std::shared_ptr<PageLoader> pages, std::string url, int width, int height,
                             std::filesystem::path program)
    : loader(std::move(pages)),
      load(std::make_shared<PageLoader::Load>(std::move(url), width, height, std::move(program))) {
    loader->add(load);
}

PageLayoutJob::~PageLayoutJob() {
    if (!isOver()) {
        load->givenUp.store(true, std::memory_order_relaxed);
        loader->wake();
    }
}

bool PageLayoutJob::isOver() const {
    return load->over.load(std::memory_order_acquire);
}

std::optional<PageImage> PageLayoutJob::result() {
    return std::exchange(load->laidOut, std::nullopt);
}

const std::string& PageLayoutJob::address() const {
    return load->url;
}

} // namespace vumo
