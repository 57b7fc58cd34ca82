// pagelayout WIDTH HEIGHT URL: lays out the PageSource on standard input, and writes a PageImage to standard output.
//
// The game starts it for each page that it has fetched, so that a hostile page harms nothing but this process. It
// starts holding nothing of the game's but its standard streams, with an empty environment, and it can gain no
// privileges; time, memory and file size are limited. It reads the game's fonts and needs nothing more: the game
// fetches the page and its pictures and hands them in, and only PNG, JPEG and GIF pictures are decoded, none that would
// not fit in memory. A fault in litehtml or in a decoder could still open what the player's account may, files and the
// network alike, but it would find none of the game's files, connections or settings open.

#include "host/web/layout/PagePainter.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void limit(int resource, rlim_t most) {
    const rlimit both{most, most};
    setrlimit(resource, &both);
}

#ifdef __SANITIZE_ADDRESS__
/// The data that the process has mapped so far, in bytes.
rlim_t dataNow() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == "VmData:" && status >> word)
            return std::stoull(word) << 10;
    return 0;
}
#endif

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4)
        return 2;
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_FSIZE, 64 << 20);
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer is slow. Its shadow memory counts as data from the start, terabytes of it that are never touched,
    // so the process may grow by a measure from where it stands; what it allocates costs about twice as much here.
    limit(RLIMIT_CPU, 4);
    limit(RLIMIT_DATA, dataNow() + (512 << 20));
#else
    limit(RLIMIT_CPU, 2);
    limit(RLIMIT_DATA, 256 << 20);
#endif
    // The last of its setting up, so that one who sees it has all of it.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return 2;
    const auto side = [&](int index) { return std::clamp(std::stoi(argv[index]), 1, vumo::PageImage::LONGEST_SIDE); };
    auto source = vumo::PageSource::parse((std::ostringstream() << std::cin.rdbuf()).str());
    if (!source)
        _exit(1);
    vumo::PagePainter painter(argv[3], side(1), side(2), std::move(source->pictures));
    _exit((std::cout << painter.paint(source->html).serialise() << std::flush) ? 0 : 1);
} catch (const std::exception&) {
    _exit(1);
}
