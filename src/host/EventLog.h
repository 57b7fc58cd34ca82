#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

namespace vumo {

/// Something that left the game: a "sound", a "browser" address, a "share" or a "notification" with its delay.
struct OutsideEvent {
    std::string kind;
    std::string value;
    std::int64_t delay = 0;
};

/// The latest things that left the game, for whoever is watching.
class EventLog {
public:
    void add(OutsideEvent event) {
        if (events.size() == CAPACITY)
            events.pop_front();
        events.push_back(std::move(event));
    }

    std::deque<OutsideEvent> take() { return std::exchange(events, {}); }

private:
    static constexpr std::size_t CAPACITY = 10000;

    std::deque<OutsideEvent> events;
};

} // namespace vumo
