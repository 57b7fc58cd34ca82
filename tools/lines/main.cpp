// Lists where every wrapped text of the game breaks its lines, and fails when one breaks within a word.
// docs/tools.md says how to read it.

#include "drive/Driver.h"
#include "host/Options.h"
#include "lines/WrappedTexts.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) try {
    using namespace vumo;
    bool all = false;
    Options options =
        parseOptions(argc, argv, "Lists where the wrapped texts break their lines", [&](CLI::App& app, Options&) {
            app.add_flag("--all", all, "List every text, not only those that break badly");
        });
    // The game starts on an empty store of its own, which nobody keeps.
    std::string directory = (std::filesystem::temp_directory_path() / "vumo-lines-XXXXXX").string();
    if (!mkdtemp(directory.data()))
        throw std::runtime_error("cannot make " + directory);
    options.dataDir = directory;
    int bad = 0;
    {
        Driver game(options);
        for (const WrappedText& text : wrappedTexts()) {
            const bool isBad = !breaksWithinWords(text).empty();
            bad += isBad;
            if (!all && !isBad)
                continue;
            std::cout << text.origin;
            if (text.scale < 1)
                std::cout << "  (set at " << std::lround(text.scale * 100) << " %)";
            std::cout << "\n";
            for (const std::string& line : describeBreaks(text))
                std::cout << "    " << line << "\n";
        }
    }
    std::filesystem::remove_all(directory);
    std::cerr << bad << " texts break within a word\n";
    return bad == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "lines: " << error.what() << "\n";
    return 2;
}
