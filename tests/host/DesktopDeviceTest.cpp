#include "host/DesktopDevice.h"

#include "host/Clocks.h"

#include <gtest/gtest.h>

namespace vumo {
namespace {

TEST(DesktopDeviceTest, OnlyWebAddressesReachTheBrowser) {
    const VirtualClock clock(0);
    EventLog log;
    DesktopDevice device({}, clock, log, false);
    const std::pair<std::string, bool> cases[] = {{"http://127.0.0.1/a?b=1", true},
                                                  {"HTTPS://127.0.0.1/", true},
                                                  {"file:///etc/passwd", false},
                                                  {"javascript:alert(1)", false},
                                                  {"--help", false},
                                                  {"", false},
                                                  {"http://", false},
                                                  {" http://127.0.0.1/", false},
                                                  {"http://127.0.0.1/\nmore", false}};
    for (const auto& [url, opens] : cases) {
        device.openBrowser(url);
        EXPECT_EQ(log.take().size(), opens ? 1u : 0u) << url;
    }
}

} // namespace
} // namespace vumo
