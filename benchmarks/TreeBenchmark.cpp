/*
 * Times a single stage step over a tree of at least 2,000 display objects. The tree is built once
 * before the timed loop, on a headless system with a virtual clock.
 */
#include "host/Clocks.h"
#include "host/System.h"
#include "runtime/display/Clip.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace vumo {
namespace {

// Counts the object itself too, so a leaf or an empty container gives 1, and the root is part of
// the total.
int countObjects(const DisplayObject& object) {
    int count = 1;
    if (const auto* container = dynamic_cast<const Container*>(&object))
        for (const auto& child : container->children())
            count += countObjects(*child);
    return count;
}

/// A frame of 2,000 objects: title streets with their timelines playing, each moved by a frame step of its own.
void stepOf2000Objects(benchmark::State& state) {
    const Options options{.dataDir =
                              std::filesystem::temp_directory_path() / ("vumo-tree-" + std::to_string(getpid()))};
    VirtualClock clock(options.nowMs);
    System system(options, System::Mode::Headless, clock);
    Container& root = system.stage.root();
    // Whole streets are added, so the total may pass 2,000; the objects counter reports the real
    // number.
    while (countObjects(root) < 2000) {
        Clip& street = *root.addNew<Clip>("", "TitleStreet");
        system.stage.onFrame.connect(street, [&street] { street.x += 1; });
    }
    for (auto _ : state)
        system.stage.step();
    state.counters["objects"] = countObjects(root);
    std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(stepOf2000Objects)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vumo
