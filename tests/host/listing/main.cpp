// listinglayout WIDTH HEIGHT URL: a layout program taken over by its page, for the tests. Given no pictures, it lists
// twenty, more than the real layout ever does; given some, it names them in the title, with their count. A page that
// reads "once" fails once it is given pictures, and one that reads as a size such as "300x20" is answered with a blank
// picture of that many pixels.

#include "host/web/PageImage.h"

#include <iostream>
#include <sstream>
#include <unistd.h>

int main(int argc, char** argv) {
    const auto source = vumo::PageSource::parse((std::ostringstream() << std::cin.rdbuf()).str());
    if (argc != 4 || !source || (source->html == "once" && !source->pictures.empty()))
        _exit(1);
    vumo::PageImage page;
    int width = 0, height = 0;
    char by = 0;
    if (std::istringstream size(source->html); size >> width >> by >> height && by == 'x') {
        page.pixels = vumo::Pixels(width, height, {255, 255, 255});
        _exit((std::cout << page.serialise() << std::flush) ? 0 : 1);
    }
    page.pixels = vumo::Pixels(2, 2, {255, 255, 255});
    if (source->pictures.empty())
        for (int picture = 0; picture < 20; ++picture)
            page.pictures.push_back(std::string(argv[3]) + "/" + std::to_string(picture));
    page.title = std::to_string(source->pictures.size());
    for (const auto& [address, file] : source->pictures)
        page.title += " " + address.substr(address.rfind('/') + 1);
    _exit((std::cout << page.serialise() << std::flush) ? 0 : 1);
}
