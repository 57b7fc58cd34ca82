// Draws a library clip at chosen frames, side by side, without any of the game's code.

#include "host/Clocks.h"
#include "host/System.h"
#include "runtime/display/Clip.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

namespace vumo {

namespace {

struct Request {
    std::string output;
    std::string clip;
    std::vector<int> frames{1};
    /// The child whose timeline the frames count, where the clip's own stands still, as a dialog's `my_pop` does.
    std::string timeline;
    std::vector<double> at;
    double scale = 1;
    std::string background = "#5B4A7A";
};

/// The clips inside that play have played on for as many frames as the timeline.
Pixels drawAt(System& system, const Request& request, int frame) {
    const auto clip = system.stage.root().addNew<Clip>("", request.clip);
    Clip* timeline = request.timeline.empty() ? clip.get() : dynamic_cast<Clip*>(clip->find(request.timeline));
    const std::string named = request.clip + (request.timeline.empty() ? "" : "." + request.timeline);
    if (!timeline)
        throw std::runtime_error(named + " is not a clip");
    // A clip stays on its last frame, and a picture of the same frame several times over would say nothing.
    if (frame < 1 || frame > timeline->totalFrames())
        throw std::runtime_error(named + " has no frame " + std::to_string(frame) + ", but 1 to " +
                                 std::to_string(timeline->totalFrames()) +
                                 (timeline->totalFrames() == 1 ? "; --timeline names a child that moves" : ""));
    for (int passed = 1; passed < frame; ++passed) {
        timeline->stop();
        system.stage.step();
        timeline->nextFrame();
    }
    clip->visible = true;
    clip->setScale(request.scale);
    const Point middle = system.visibleArea.centre();
    const Point drawnAround = clip->localBounds().centre();
    if (request.at.size() == 2)
        clip->moveTo({request.at[0], request.at[1]});
    else if (drawnAround.x < middle.x / 2)
        clip->moveTo(middle);
    system.renderer.beginFrame(system.visibleArea, Color::parse(request.background).value_or(Color{}));
    system.stage.draw();
    clip->removeFromParent();
    return system.renderer.readFrame();
}

void preview(const Options& options, const Request& request) {
    VirtualClock clock(0);
    System system(options, System::Mode::Headless, clock);
    Pixels sheet(options.screenWidth * static_cast<int>(request.frames.size()), options.screenHeight);
    int left = 0;
    for (const int frame : request.frames) {
        const Pixels shot = drawAt(system, request, frame);
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                sheet.at(left + x, y) = shot.at(x, y);
        left += shot.width;
    }
    const auto bytes = sheet.encodePng();
    if (!std::ofstream(request.output, std::ios::binary)
             .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)))
        throw std::runtime_error("cannot write " + request.output);
}

} // namespace

} // namespace vumo

int main(int argc, char** argv) try {
    using namespace vumo;
    Request request;
    Options options =
        parseOptions(argc, argv, "Draws a clip of the library into a PNG file", [&](CLI::App& app, Options&) {
            app.add_option("output", request.output)->required();
            app.add_option("clip", request.clip)->required();
            app.add_option("--frames", request.frames, "The frames to draw, as 1,5,10")->delimiter(',');
            app.add_option("--timeline", request.timeline, "The child whose frames they are, as my_pop");
            app.add_option("--at", request.at, "Where its origin lies, as X,Y")->delimiter(',')->expected(2);
            app.add_option("--scale", request.scale);
            app.add_option("--background", request.background);
        });
    // No game runs, so nothing is ever stored.
    options.dataDir = "/dev/null";
    preview(options, request);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "preview: " << error.what() << "\n";
    return 1;
}
