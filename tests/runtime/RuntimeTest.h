/*
 * Gives runtime tests a stage that runs without real devices. One fake object plays every port:
 * the test sets its clock, and it records text layouts, drawn vertices and announced pictures. The
 * fixture writes a small library to a temporary folder, builds a stage on it, and moves it on
 * frame by frame. Frames and clock are independent, so a test that needs time to pass must set the
 * ticks itself before stepping.
 */
#pragma once

#include "runtime/Picture.h"
#include "runtime/Pointer.h"
#include "runtime/Stage.h"
#include "runtime/display/Clip.h"
#include "runtime/ports/Audio.h"
#include "runtime/ports/Clock.h"
#include "runtime/ports/Device.h"
#include "runtime/ports/ImageDecoder.h"
#include "runtime/ports/Random.h"
#include "runtime/ports/Renderer.h"
#include "runtime/ports/Store.h"
#include "runtime/ports/Typesetter.h"
#include "runtime/ports/Web.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace vumo {

/// A machine with a clock that the test sets, letters as wide as they are tall, and nothing else.
/// Every picture is opaque in its left half only.
struct BareMachine : Clock, Random, ImageDecoder, Typesetter, Renderer, Audio, Stores, Web, Device {
    // Milliseconds, given out as both the time of day and the running ticks.
    std::int64_t ticks = 0;
    // Counts the calls of layout, so that a test can set it to 0 and prove that nothing was laid
    // out again.
    int layouts = 0;
    // Grows with every draw and is not emptied between frames, so its indices count from the first
    // quad since the machine was made.
    std::vector<Vertex> drawn;
    /// The names of the pictures announced to the renderer.
    std::vector<std::string> prepared;

    std::int64_t nowMs() const override { return ticks; }
    std::int64_t ticksMs() const override { return ticks; }
    Date today() const override { return {}; }
    double next() override { return 0; }
    // Ignores the data, so picture files need not exist with real content: two pixels side by
    // side, of which the left one is set to white.
    Pixels decode(const std::string&) override {
        Pixels pixels(2, 1);
        pixels.at(0, 0) = {255, 255, 255};
        return pixels;
    }
    // Ignores the width it is offered and never breaks a line. The width adds up size times bytes
    // for each run, so seven ASCII letters of size 20 give 140; a letter of several bytes counts
    // once for each byte.
    std::shared_ptr<const TextLayout> layout(const std::vector<TextRun>& runs, const TextStyle& style,
                                             double) override {
        ++layouts;
        auto text = std::make_shared<TextLayout>();
        text->height = style.size;
        for (const TextRun& run : runs)
            text->width += run.size * static_cast<double>(run.text.size());
        return text;
    }
    void drawQuads(const std::shared_ptr<Picture>&, std::span<const Vertex> quads, const ColorTransform&) override {
        drawn.insert(drawn.end(), quads.begin(), quads.end());
    }
    void drawText(const TextLayout&, const Matrix&, const ColorTransform&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void beginMasked(const Rect&) override {}
    void beginMask() override {}
    void endMasked() override {}
    void prepare(const std::shared_ptr<Picture>& picture) override { prepared.push_back(picture->name()); }
    double lengthMs(const std::string&) override { return 0; }
    std::unique_ptr<SoundChannel> play(Playback) override { return nullptr; }
    void deliver() override {}
    // Throws, as does facts, so a runtime test that reaches for a store or device facts fails
    // loudly.
    Store& open(const std::string&) override { throw std::logic_error("no stores here"); }
    std::unique_ptr<WebRequest> get(const std::string&, Answer) override { return nullptr; }
    std::unique_ptr<WebView> createView() override { return nullptr; }
    const DeviceFacts& facts() const override { throw std::logic_error("no device here"); }
    void keepScreenAwake() override {}
    void useAmbientAudio() override {}
    void openBrowser(const std::string&) override {}
    bool supportsLocalNotifications() const override { return false; }
    void scheduleNotification(const LocalNotification&) override {}
    void cancelNotifications() override {}
    void setBadgeNumber(int) override {}
    bool supportsRemotePush() const override { return false; }
    void subscribeToPush(std::function<void(const std::string&)>) override {}
    bool supportsShareSheet() const override { return false; }
    void openShareSheet(const Share&, std::function<void()>) override {}
    std::string callShareExtension(const Share&) override { return ""; }
    void exit(int) override {}
};

/// A stage over a library that the test writes.
class RuntimeTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the stage still exists while its folder goes. A
    // folder that load never made is no error.
    ~RuntimeTest() override { std::filesystem::remove_all(assets); }

    /// Starts a stage on these clips, of which the first line is line 1 of "test.xml".
    void load(const std::string& clips) {
        std::filesystem::create_directories(assets / "clips");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the stage is built. The wrapper adds no line break, which keeps the line numbers of the
        // clips as written.
        std::ofstream(assets / "clips/test.xml") << "<library>" << clips << "</library>";
        std::ofstream(assets / "pictures.xml") << R"(<pictures>
            <picture name="half" x="-50" y="-50" width="100" height="100"/>
            <picture name="frame" x="0" y="0" width="30" height="30" slice="10 10 10 10"/></pictures>)";
        // Loading again ends the earlier stage, so references obtained from it must not be used
        // afterwards.
        world.reset();
        world.emplace(Ports{machine, machine, machine, machine, machine, machine, machine, machine, machine}, assets);
    }

    /// The same, with the clip "Main" put on the stage.
    template <class T = Clip>
    T& show(const std::string& clips) {
        load(clips);
        // The instance is named "main" in lower case, which is the name that events and lookups
        // report.
        return *world->root().addNew<T>("main", "Main");
    }

    void step(int frames = 1) {
        while (frames-- > 0)
            world->step();
    }

    // Declared before the stage, which uses it through its ports, and therefore destroyed after
    // it.
    BareMachine machine;
    // The process number keeps test processes that run at the same time out of each other's
    // folder.
    const std::filesystem::path assets = testing::TempDir() + "vumo-runtime-" + std::to_string(getpid());
    std::optional<Stage> world;
};

} // namespace vumo
