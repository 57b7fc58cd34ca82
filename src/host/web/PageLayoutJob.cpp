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

namespace vumo {

namespace {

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

} // namespace

std::filesystem::path PageLayoutJob::layoutProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("pagelayout");
}

PageLayoutJob::PageLayoutJob(std::string address, int viewWidth, int viewHeight, std::filesystem::path layout)
    : url(std::move(address)), width(viewWidth), height(viewHeight), program(std::move(layout)),
      cancel(eventfd(0, EFD_CLOEXEC)), worker([this] { run(); }) {}

PageLayoutJob::~PageLayoutJob() {
    // Without the descriptor, the job has to run out of time by itself.
    const std::uint64_t one = 1;
    if (write(cancel, &one, sizeof one) < 0)
        errno = 0;
    worker.join();
    close(cancel);
}

void PageLayoutJob::run() {
    HttpClient http;
    std::optional<HttpClient::Page> page;
    const auto request = http.get(url, [&](std::optional<HttpClient::Page> answer) { page = std::move(answer); });
    finishTransfers(http);
    if (page) {
        url = page->url;
        source.html = std::move(page->body);
        const auto givenUp = std::chrono::steady_clock::now() + PATIENCE;
        deadline = givenUp;
        laidOut = layOut();
        deadline = std::min(std::chrono::steady_clock::now() + PICTURE_PATIENCE, givenUp - LAYOUT_RESERVE);
        if (laidOut && fetchPictures(http, laidOut->pictures)) {
            // Every picture has come, failed to, or is too late: the page once more, with those that came. Should that
            // fail, the page stands as it was laid out without them.
            deadline = givenUp;
            if (auto withPictures = layOut())
                laidOut = std::move(withPictures);
        }
    }
    over.store(true, std::memory_order_release);
}

void PageLayoutJob::finishTransfers(HttpClient& http) const {
    while (http.pump() && timeLeft().count() > 0) {
        http.deliver();
        http.wait(cancel, timeLeft());
    }
    http.deliver();
}

bool PageLayoutJob::fetchPictures(HttpClient& http, const std::vector<std::string>& listed) {
    // The list comes from the layout, which a hostile page may have taken over.
    std::vector<std::unique_ptr<WebRequest>> fetches;
    for (const std::string& picture : listed | std::views::take(PageSource::MOST_PICTURES))
        if (!source.pictures.contains(picture))
            fetches.push_back(http.get(picture, [this, picture](std::optional<HttpClient::Page> file) {
                if (file)
                    source.pictures[picture] = std::move(file->body);
            }));
    finishTransfers(http);
    return !fetches.empty();
}

std::optional<PageImage> PageLayoutJob::layOut() const {
    // Files in memory rather than pipes: neither side ever has to wait for the other.
    const int output = memfd_create("page", MFD_CLOEXEC);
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
    pid_t child = 0;
    if (pwrite(input, bytes.data(), bytes.size(), 0) != std::ssize(bytes) ||
        posix_spawn(&child, arguments[0], &files, nullptr, arguments.data(), environment.data()) != 0)
        child = 0;
    posix_spawn_file_actions_destroy(&files);
    close(input);
    std::optional<PageImage> page;
    if (child != 0) {
        // The header of this C library declares no C linkage for it.
        const int exit = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
        const bool ended = exit >= 0 && waitFor(exit);
        if (!ended)
            kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (exit >= 0)
            close(exit);
        if (ended && status == 0)
            page = readPage(output);
    }
    close(output);
    return page;
}

bool PageLayoutJob::waitFor(int descriptor) const {
    for (;;) {
        pollfd both[] = {{descriptor, POLLIN, 0}, {cancel, POLLIN, 0}};
        const auto most = std::min<std::int64_t>(timeLeft().count(), INT_MAX);
        const int ready = most > 0 ? poll(both, 2, static_cast<int>(most)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0 && (both[0].revents & POLLIN) && !(both[1].revents & POLLIN);
    }
}

std::chrono::milliseconds PageLayoutJob::timeLeft() const {
    pollfd given{cancel, POLLIN, 0};
    if (poll(&given, 1, 0) != 0)
        return std::chrono::milliseconds(0);
    if (deadline == std::chrono::steady_clock::time_point::max())
        return std::chrono::milliseconds(INT_MAX);
    return std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
}

} // namespace vumo
