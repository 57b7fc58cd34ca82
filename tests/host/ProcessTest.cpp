#include "host/Process.h"

#include "host/Clocks.h"
#include "host/EventLog.h"
#include "host/Options.h"
#include "host/audio/Mixer.h"
#include "host/graphics/Fonts.h"
#include "host/web/PageLayoutJob.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace vumo {
namespace {

std::string fileOf(const std::filesystem::path& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

std::vector<int> descriptorsOf(const std::filesystem::path& process) {
    std::vector<int> found;
    for (const auto& entry : std::filesystem::directory_iterator(process / "fd"))
        found.push_back(std::stoi(entry.path().filename()));
    std::ranges::sort(found);
    return found;
}

/// A child of this test that runs the program of that name, or 0 once a few seconds have gone by.
pid_t childRunning(const std::string& program) {
    for (int attempt = 0; attempt < 3000; ++attempt) {
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::istringstream stat(fileOf(entry.path() / "stat"));
            std::string pid, name, state;
            pid_t parent = 0;
            if (stat >> pid >> name >> state >> parent && parent == getpid() && name == "(" + program + ")")
                return std::stoi(pid);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

TEST(ProcessTest, AStartedProgramGetsEachWordWholeAndNothingOfTheGameButItsStreams) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const std::string word = "http://127.0.0.1/a b`id`$(id);|&\"'\\ *";
    launchDetached({"sh", "-c", "sleep 1; :", "sh", word});
    const pid_t child = childRunning("sh");
    ASSERT_NE(child, 0);
    const std::filesystem::path proc = "/proc/" + std::to_string(child);
    std::vector<std::string> words;
    std::istringstream line(fileOf(proc / "cmdline"));
    for (std::string each; std::getline(line, each, '\0');)
        words.push_back(each);
    EXPECT_THAT(words, testing::ElementsAre("sh", "-c", "sleep 1; :", "sh", word));
    EXPECT_THAT(descriptorsOf(proc), testing::ElementsAre(0, 1, 2));
    kill(child, SIGKILL);
    close(pipe[0]);
    close(pipe[1]);
}

/// The files, bar the standard streams, that a program started now would inherit: each as the system knows it, and by
/// its name.
std::map<std::pair<dev_t, ino_t>, std::string> heldAcrossExec() {
    std::map<std::pair<dev_t, ino_t>, std::string> held;
    struct stat file {};
    for (const int descriptor : descriptorsOf("/proc/self"))
        if (const int flags = fcntl(descriptor, F_GETFD);
            descriptor > STDERR_FILENO && flags >= 0 && !(flags & FD_CLOEXEC) && fstat(descriptor, &file) == 0)
            held[{file.st_dev, file.st_ino}] =
                std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor));
    return held;
}

/// What this program was started with, before it had any thread that could open something.
const auto INHERITED = heldAcrossExec();

/// The game closes what it holds when it starts a program; a program that a library starts must find nothing either.
TEST(ProcessTest, TheGamesFilesAndConnectionsAreClosedOnExec) {
    // The test takes the connections itself, so that only the game's own threads can open anything meanwhile.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof local;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&local), size), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port)) + "/";

    Fonts fonts(assetDirectory() + "/fonts");
    const VirtualClock clock(0);
    EventLog log;
    Mixer mixer(assetDirectory() + "/sounds", clock, log, Mixer::Output::Manual);
    const auto sound = mixer.play({.asset = "CashSound"});
    HttpClient http;
    const auto request = http.get(url, [](const auto&) {});
    const PageLayoutJob page(std::make_shared<PageLoader>(), url, 300, 100);
    // The request and the page's are connected once both have been taken.
    std::vector<int> taken;
    while (taken.size() < 2) {
        http.pump();
        pollfd waiting{listener, POLLIN, 0};
        poll(&waiting, 1, 1);
        if (const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0)
            taken.push_back(connection);
    }
    auto opened = heldAcrossExec();
    std::erase_if(opened, [](const auto& file) { return INHERITED.contains(file.first); });
    EXPECT_THAT(opened, testing::IsEmpty());
    for (const int descriptor : taken)
        close(descriptor);
    close(listener);
}

} // namespace
} // namespace vumo
