#pragma once

#include <cstdint>

namespace vumo {

/// A day of the calendar and the time of that day; months and days count from 1.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

/// The time. It is a port so that a whole game can be replayed.
class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock as Unix time in milliseconds. The player may set it back.
    virtual std::int64_t nowMs() const = 0;
    /// Milliseconds since the start, never running backward.
    virtual std::int64_t ticksMs() const = 0;
    virtual Date today() const = 0;

    std::int64_t nowSeconds() const { return nowMs() / 1000; }
};

} // namespace vumo
