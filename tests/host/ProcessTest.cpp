#include "host/Process.h"

#include "adserver/AdServer.h"
#include "host/Clocks.h"
#include "host/EventLog.h"
#include "host/Options.h"
#include "host/audio/Mixer.h"
#include "host/graphics/Fonts.h"
#include "host/web/HttpClient.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gmock/gmock.h>
#include <sstream>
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

/// The game closes what it holds when it starts a program; a program that a library starts must find nothing either.
TEST(ProcessTest, TheGamesFilesAndConnectionsAreClosedOnExec) {
    std::promise<void> reached, release;
    const AdServer server(0, [&, released = release.get_future().share()](const std::string&) {
        reached.set_value();
        released.wait();
        return std::nullopt;
    });
    const auto heldAcrossExec = [&] {
        std::vector<std::string> held;
        for (const int descriptor : descriptorsOf("/proc/self")) {
            sockaddr_in local{};
            socklen_t size = sizeof local;
            const bool isTheServers = getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) == 0 &&
                                      local.sin_family == AF_INET &&
                                      server.host().ends_with(":" + std::to_string(ntohs(local.sin_port)));
            if (const int flags = fcntl(descriptor, F_GETFD);
                flags >= 0 && !(flags & FD_CLOEXEC) && !isTheServers && descriptor > STDERR_FILENO)
                held.push_back(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)));
        }
        return held;
    };
    const auto before = heldAcrossExec();

    Fonts fonts(assetDirectory() + "/fonts");
    const VirtualClock clock(0);
    EventLog log;
    Mixer mixer(assetDirectory() + "/sounds", clock, log, Mixer::Output::Manual);
    const auto sound = mixer.play({.asset = "CashSound"});
    HttpClient http;
    const auto request = http.get("http://" + server.host() + "/", [](const auto&) {});
    auto connected = reached.get_future();
    while (connected.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        http.pump();
    EXPECT_EQ(heldAcrossExec(), before);
    release.set_value();
}

} // namespace
} // namespace vumo
