#include "host/web/PageLayoutJob.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ranges>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vumo {

namespace {

constexpr std::chrono::seconds PATIENCE{10};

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

PageLayoutJob::PageLayoutJob(HttpClient& client, const HttpClient::Page& page, int viewWidth, int viewHeight)
    : http(client), address(page.url), width(viewWidth), height(viewHeight), source{page.body, {}},
      deadline(std::chrono::steady_clock::now() + PATIENCE) {
    start();
}

PageLayoutJob::~PageLayoutJob() {
    end();
}

void PageLayoutJob::start() {
    end();
    // Files in memory rather than pipes: neither side ever has to wait for the other.
    output = memfd_create("page", MFD_CLOEXEC);
    const int input = memfd_create("html", MFD_CLOEXEC);
    const std::string bytes = source.serialise();
    std::vector<std::string> words = {std::filesystem::read_symlink("/proc/self/exe").replace_filename("pagelayout"),
                                      std::to_string(width), std::to_string(height), address};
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
}

void PageLayoutJob::end() {
    if (child != 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        child = 0;
    }
    if (output >= 0)
        close(std::exchange(output, -1));
}

bool PageLayoutJob::fetchPictures() {
    fetched = true;
    // The list comes from the layout, which a hostile page may have taken over.
    const auto& pictures = laidOut->pictures;
    for (const std::string& picture : pictures | std::views::take(PageSource::MOST_PICTURES)) {
        if (source.pictures.contains(picture))
            continue;
        ++fetching;
        fetches.push_back(http.get(picture, [this, picture](std::optional<HttpClient::Page> file) {
            if (file)
                source.pictures[picture] = std::move(file->body);
            --fetching;
        }));
    }
    return fetching > 0;
}

bool PageLayoutJob::isOver() {
    if (!over && std::chrono::steady_clock::now() > deadline) {
        laidOut.reset();
        over = true;
    }
    if (over)
        return true;
    if (int status = 0; child != 0) {
        if (waitpid(child, &status, WNOHANG) == 0)
            return false;
        child = 0;
        laidOut = status == 0 ? readPage(output) : std::nullopt;
        over = !laidOut || fetched || !fetchPictures();
        return over;
    }
    if (fetching > 0)
        return false;
    // Every picture has come, or failed to: the page once more, with them.
    fetches.clear();
    laidOut.reset();
    start();
    over = child == 0;
    return over;
}

} // namespace vumo
