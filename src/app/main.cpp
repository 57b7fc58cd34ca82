/*
 * Starts the game in a window and runs its loop; a standard exception ends the program with a
 * message and code 1.
 */
#include "app/Application.h"
#include "host/Clocks.h"
#include "host/WindowLoop.h"

#include <iostream>

int main(int argc, char** argv) try {
    using namespace vumo;
    const Options options = parseOptions(argc, argv, "ミラベルカ: run a dating club and repay a debt of a billion yen");
    // Declared before the system that uses it, so it is destroyed after it.
    RealClock clock;
    System system(options, System::Mode::Window, clock);
    WindowLoop window(system);
    launch(system.stage, {options.server, options.pushServer, options.adNetwork});
    return window.run();
} catch (const std::exception& error) {
    std::cerr << "vumo: " << error.what() << "\n";
    return 1;
}
