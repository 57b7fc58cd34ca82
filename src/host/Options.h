#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace vumo {

/// What the command line says about the machine that the game runs on.
struct Options {
    enum class DeviceKind { Linux, Android, iOS };

    /// Empty for the system's usual place.
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    DeviceKind device = DeviceKind::Linux;
    int screenWidth = 640;
    int screenHeight = 960;
    std::string server = "127.0.0.1:8095";
    std::string pushServer = "127.0.0.1:8095";
    std::string adNetwork;
    /// Where the virtual clock of a run without a window starts: noon in Japan on 1 April 2026.
    std::int64_t nowMs = 1775012400000;
};

/// Reads the options that all programs share, and those that `addMore` declares. Asked for help, or given something
/// that it does not know, it prints the usage and ends the process.
Options parseOptions(int argc, char** argv, const std::string& description,
                     const std::function<void(CLI::App&, Options&)>& addMore = {});

/// The baked assets, found from the place of the running program.
std::string assetDirectory();

} // namespace vumo
