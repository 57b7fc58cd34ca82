#include "host/web/PageLayoutJob.h"

#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vumo {

namespace {

constexpr std::chrono::seconds PATIENCE{10};

} // namespace

PageLayoutJob::PageLayoutJob(const HttpClient::Page& page, int width, int height)
    : output(memfd_create("page", MFD_CLOEXEC)), deadline(std::chrono::steady_clock::now() + PATIENCE) {
    // Files in memory rather than pipes: neither side ever has to wait for the other.
    const int input = memfd_create("html", MFD_CLOEXEC);
    std::string words[] = {std::filesystem::read_symlink("/proc/self/exe").replace_filename("pagelayout"),
                           std::to_string(width), std::to_string(height), page.url};
    char* const arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    if (pwrite(input, page.body.data(), page.body.size(), 0) != std::ssize(page.body) ||
        posix_spawn(&child, arguments[0], &files, nullptr, arguments, environ) != 0)
        child = 0;
    posix_spawn_file_actions_destroy(&files);
    close(input);
}

PageLayoutJob::~PageLayoutJob() {
    if (child != 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(output);
}

bool PageLayoutJob::isOver() {
    if (int status = 0; child != 0 && waitpid(child, &status, WNOHANG) != 0) {
        child = 0;
        succeeded = status == 0;
    }
    return child == 0 || std::chrono::steady_clock::now() > deadline;
}

std::optional<PageImage> PageLayoutJob::result() const {
    const off_t size = succeeded ? lseek(output, 0, SEEK_END) : 0;
    void* bytes = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, output, 0) : MAP_FAILED;
    if (bytes == MAP_FAILED)
        return std::nullopt;
    auto page = PageImage::parse({static_cast<const char*>(bytes), static_cast<std::size_t>(size)});
    munmap(bytes, size);
    return page;
}

} // namespace vumo
