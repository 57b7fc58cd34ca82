#pragma once

#include <algorithm>

namespace vumo {

/// The club's clock, which runs from opening time to closing time and stops there.
class DayClock {
public:
    static constexpr int START_OF_HOUR = 10;
    static constexpr int END_OF_HOUR = 19;

    int hour() const { return minutes / 60; }
    int minute() const { return minutes % 60; }
    bool isClosingTime() const { return hour() >= END_OF_HOUR; }
    bool hasReached(int atHour, int atMinute) const { return minutes >= atHour * 60 + atMinute; }

    void clock_loop(bool quick) {
        if (!isClosingTime() && ++clock_itr >= (quick ? quick_span : normal_span)) {
            clock_itr = 0;
            ++minutes;
        }
    }

    /// The time some minutes from now, and closing time at the latest.
    DayClock later(int delay) const {
        DayClock then;
        then.minutes = std::min(minutes + delay, END_OF_HOUR * 60);
        return then;
    }

    /// Jumps to a minute before closing time. In the last minute of any hour it does nothing.
    void skipToEnd() {
        if (!isClosingTime() && minute() < 59)
            minutes = END_OF_HOUR * 60 - 1;
    }

private:
    /// Steps to a minute.
    static constexpr int normal_span = 10;
    static constexpr int quick_span = 5;

    int minutes = START_OF_HOUR * 60;
    int clock_itr = 0;
};

} // namespace vumo
