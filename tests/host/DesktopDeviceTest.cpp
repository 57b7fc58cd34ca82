/*
 * Hands addresses to openBrowser one after another and reads back from the event log what the
 * device opened. Web addresses come out in normalised form, and whatever is refused leaves no
 * event at all. One device and one log serve all the cases, so each pass must take its events
 * before the next address is tried.
 */
#include "host/DesktopDevice.h"

#include "host/Clocks.h"

#include <gtest/gtest.h>

namespace vumo {
namespace {

using namespace std::string_literals;

TEST(DesktopDeviceTest, TheBrowserGetsOnlyWebAddressesAsTheParserWritesThem) {
    const VirtualClock clock(0);
    EventLog log;
    DesktopDevice device({}, clock, log, false);
    const std::pair<std::string, std::string> cases[] = {{"http://127.0.0.1/a?b=1", "http://127.0.0.1/a?b=1"},
                                                         {"HTTPS://Example.COM", "https://Example.COM/"},
                                                         {"http://127.0.0.1/a/../b/./c", "http://127.0.0.1/b/c"},
                                                         {"http://127.0.0.1/`id`", "http://127.0.0.1/`id`"},
                                                         {"http://127.0.0.1/a b", ""},
                                                         {"http://127.0.0.1/$(touch x)", ""},
                                                         {"http://127.0.0.1/\nmore", ""},
                                                         {"http://127.0.0.1/\0more"s, ""},
                                                         {" http://127.0.0.1/", ""},
                                                         {"http://", ""},
                                                         {"http://[::1", ""},
                                                         {"file:///etc/passwd", ""},
                                                         {"ftp://127.0.0.1/", ""},
                                                         {"javascript:alert(1)", ""},
                                                         {"--help", ""},
                                                         {"", ""}};
    for (const auto& [url, opened] : cases) {
        device.openBrowser(url);
        // Only the first event is compared, so an event left over from an earlier address would be
        // taken for this one's.
        const auto events = log.take();
        EXPECT_EQ(events.empty() ? "" : events.at(0).value, opened) << url;
    }
}

} // namespace
} // namespace vumo
