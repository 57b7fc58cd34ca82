#pragma once

#include <cstdint>
#include <string>

namespace vumo {

/// The random numbers that keep a request from being answered out of a cache. They are a stream of their own, seeded
/// from the game's, so that when a server happens to answer cannot change the luck of a replayed game.
class CacheBuster {
public:
    CacheBuster();

    /// A number from 1 to `highest`, as text.
    std::string next(int highest);

private:
    std::uint64_t state;
};

} // namespace vumo
