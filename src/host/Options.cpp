/*
 * Turns the command line into Options, and finds the assets from the program's own path. Values go
 * straight into the Options object while CLI11 parses, except the device, which is read as a word
 * and translated afterwards.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>
#include <filesystem>

namespace vumo {

namespace {

void readScreen(const std::string& text, Options& options) {
    constexpr int SMALLEST = 64, LARGEST = 8192;
    char rest = 0;
    // The trailing %c catches leftovers: "720x1560" fills two fields and passes, "720x1560p" fills
    // three and fails. Five characters at most per number keep it within an int.
    const bool isSize = std::sscanf(text.c_str(), "%5dx%5d%c", &options.screenWidth, &options.screenHeight, &rest) == 2;
    if (!isSize || std::min(options.screenWidth, options.screenHeight) < SMALLEST ||
        std::max(options.screenWidth, options.screenHeight) > LARGEST)
        throw CLI::ValidationError("--screen", "expected a size such as 720x1560");
}

} // namespace

Options parseOptions(int argc, char** argv, const std::string& description,
                     const std::function<void(CLI::App&, Options&)>& addMore) {
    using Kind = Options::DeviceKind;
    const std::map<std::string, Kind> devices{{"linux", Kind::Linux}, {"android", Kind::Android}, {"ios", Kind::iOS}};
    Options options;
    std::string device = "linux";
    CLI::App app(description);
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--data-dir", options.dataDir, "Where the game is saved");
    app.add_option("--seed", options.seed, "The seed of the game's luck");
    app.add_option("--device", device, "The kind of device to behave as")->check(CLI::IsMember(devices));
    app.add_option_function<std::string>(
           "--screen", [&](const std::string& text) { readScreen(text, options); }, "The screen's size in pixels")
        ->type_name("WxH");
    app.add_option("--server", options.server, "The ad server")->type_name("HOST:PORT");
    app.add_option("--push-server", options.pushServer, "The push server")->type_name("HOST:PORT");
    app.add_option("--ad-network", options.adNetwork, "Links to addresses with this in them stay inside a big ad");
    // Has to come before parse, which would reject options not yet declared.
    if (addMore)
        addMore(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well; app.exit prints the text and gives the matching
        // status.
        std::exit(app.exit(error));
    }
    // Cannot miss: the default is a key, and IsMember has refused other words.
    options.device = devices.at(device);
    return options;
}

std::string assetDirectory() {
    // From /a/b/c/game this gives /a/assets.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../assets").lexically_normal();
}

} // namespace vumo
