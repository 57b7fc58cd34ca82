/*
 * Reads time as milliseconds and calendar dates, either from the system's clocks or from a count
 * of frames.
 */
#include "host/Clocks.h"

#include "runtime/Stage.h"

#include <chrono>
#include <ctime>

namespace vumo {

namespace {

template <class Source>
std::int64_t milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
}

Date dateOf(std::time_t seconds, std::tm* (*split)(const std::time_t*, std::tm*)) {
    std::tm parts{};
    split(&seconds, &parts);
    // tm counts years from 1900 and months from 0, so 126 and 3 become 2026 and 4.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min};
}

} // namespace

std::int64_t RealClock::nowMs() const {
    return milliseconds<std::chrono::system_clock>();
}

std::int64_t RealClock::ticksMs() const {
    return milliseconds<std::chrono::steady_clock>();
}

Date RealClock::today() const {
    return dateOf(nowSeconds(), localtime_r);
}

std::int64_t VirtualClock::ticksMs() const {
    // Worked out from the whole count, so rounding never adds up: at 30 frames a second, three
    // frames give 100 ms, not 99.
    return frames * 1000 / Stage::DESIGN_RATE;
}

Date VirtualClock::today() const {
    return dateOf(nowSeconds(), gmtime_r);
}

} // namespace vumo
