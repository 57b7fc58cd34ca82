#include "data/StoreKeys.h"

#include "data/SaveState.h"
#include "runtime/Numbers.h"
#include "runtime/ports/Store.h"

#include <cmath>

namespace vumo::StoreKeys {

namespace {

/// The flags differ in what they take to be set. Each is brought to 0 or 1 as its readers read it, a value of another
/// kind as 0, so that nothing that the game does changes; where two readers disagreed, as on op, they now agree.
double setUnlessZero(double stored) {
    return stored != 0;
}

double setAtOne(double stored) {
    return stored == 1;
}

double setAboveZero(double stored) {
    return toWhole(stored) > 0;
}

double setAtWholeOne(double stored) {
    return toWhole(stored) == 1;
}

double unixSeconds(double stored) {
    return std::isfinite(stored) && stored > 0 ? std::trunc(stored) : 0;
}

struct Key {
    const char* name;
    double (*asRead)(double stored);
};

constexpr Key APPLICATION_KEYS[] = {
    {"ini", setUnlessZero},        // a start has been made
    {"op", setAtWholeOne},         // the tutorial is over
    {"ed", setUnlessZero},         // written at the first start, and read by nothing
    {"review", setAboveZero},      // the player opened the review page from the settings
    {"rev_yudoFlg", setAboveZero}, // the review prompt was answered
    {"install", setUnlessZero},    // the install report was answered
    {"pushNg", setAtOne},          // the car's notification is off
    {"pushFlg", setUnlessZero},    // the push step has run
    {"soundNg", setAtOne},         // all sound is muted
    {"lastAppData", unixSeconds},  // when the game last went to the background or closed
};

} // namespace

void adopt(Store& so) {
    std::vector<std::string> names = SaveState::keys();
    for (const auto& [name, asRead] : APPLICATION_KEYS) {
        names.emplace_back(name);
        if (!so.get(name).isMissing())
            so.set(name, asRead(so.number(name)));
    }
    so.adopt(names);
}

} // namespace vumo::StoreKeys
