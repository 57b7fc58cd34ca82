// pagelayout WIDTH HEIGHT URL: lays out the HTML on standard input, and writes a PageImage to standard output.
// The game starts it for each page, so that a hostile page can harm nothing but this process.

#include "host/web/layout/PagePainter.h"

#include <iostream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void limit(int resource, rlim_t most) {
    const rlimit both{most, most};
    setrlimit(resource, &both);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4)
        return 2;
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_FSIZE, 64 << 20);
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer is slow, and reserves terabytes of addresses.
    limit(RLIMIT_CPU, 4);
#else
    limit(RLIMIT_CPU, 2);
    limit(RLIMIT_DATA, 256 << 20);
#endif
    const auto side = [&](int index) { return std::clamp(std::stoi(argv[index]), 1, 2400); };
    vumo::PagePainter painter(argv[3], side(1), side(2));
    const std::string html = (std::ostringstream() << std::cin.rdbuf()).str();
    _exit((std::cout << painter.paint(html).serialise() << std::flush) ? 0 : 1);
} catch (const std::exception&) {
    _exit(1);
}
