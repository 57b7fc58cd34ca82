/*
 * Draws request numbers from a private generator that takes only its seed from the game's random
 * numbers.
 */
#include "services/CacheBuster.h"

#include "frame/MyUtil.h"

namespace vumo {

namespace {

// The "minimal standard" multiplicative generator.
constexpr int MODULUS = 2147483647;
constexpr int MULTIPLIER = 48271;

} // namespace

CacheBuster::CacheBuster() : state(MyUtil::xGetRandom(1, MODULUS - 1)) {}

std::string CacheBuster::next(int highest) {
    // The 64-bit state holds the product without overflow, and it never becomes 0, which would
    // repeat forever.
    state = state * MULTIPLIER % MODULUS;
    return std::to_string(state % highest + 1);
}

} // namespace vumo
