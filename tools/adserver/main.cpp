/*
 * Runs an ad server on a local port, printing each request's target to standard output, until
 * SIGINT or SIGTERM ends the wait in main.
 */
#include "adserver/AdServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <mutex>

int main(int argc, char** argv) try {
    int port = 8095;
    CLI::App app("Stands in for the ad server and the push server, and prints each request");
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--port", port, "The port on 127.0.0.1")->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread exists, so that only the wait below ever sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Declared before the server, whose handler holds it by reference, so that it is destroyed
    // after it.
    std::mutex output;
    const vumo::AdServer server(port, [&](const std::string& target) {
        const std::scoped_lock lock(output);
        std::cout << target << std::endl;
        return std::nullopt;
    });
    std::cerr << "listening on " << server.host() << "\n";
    int signal = 0;
    // sigwait returns 0 once either signal arrives, and that becomes the exit status.
    return sigwait(&endings, &signal);
} catch (const std::exception& error) {
    std::cerr << "adserver: " << error.what() << "\n";
    return 1;
}
