/*
 * Maps the elapsed fraction of a motion to the fraction of the way covered, and finds a curve by
 * its name. The ends are settled before a curve is chosen, so for ordinary numbers the formulas
 * see fractions strictly between 0 and 1.
 */
#include "runtime/Easing.h"

#include "runtime/Numbers.h"

#include <cmath>
#include <utility>

namespace vumo {

namespace {

// Dips below zero before it rises: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
double backIn(double time) {
    constexpr double OVERSHOOT = 1.70158;
    return time * time * ((OVERSHOOT + 1) * time - OVERSHOOT);
}

/// A fall and three ever smaller hops, all on parabolas of one gravity.
double bounceOut(double time) {
    // Time is stretched to 0..2.75 so that the pieces meet at 1, 2 and 2.5. At t = 1, hop(1.5,
    // 0.25) gives 0.25 + 1 - 0.25 = 1, just where the fall ends.
    const double t = time * 2.75;
    const auto hop = [t](double top, double height) { return (t - top) * (t - top) + 1 - height; };
    return t < 1 ? t * t : t < 2 ? hop(1.5, 0.25) : t < 2.5 ? hop(2.25, 0.0625) : hop(2.625, 0.015625);
}

} // namespace

double eased(Ease ease, double time) {
    // Pins both ends exactly. Hold needs this to reach 1 at all, and ElasticOut's formula would
    // end near 1.0005.
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return time;
    case Ease::Hold: return 0;
    case Ease::In: return time * time;
    case Ease::Out: return time * (2 - time);
    case Ease::InOut: return (1 - std::cos(radians(180 * time))) / 2;
    case Ease::BackIn: return backIn(time);
    case Ease::BackOut: return 1 - backIn(1 - time);
    case Ease::BounceOut: return bounceOut(time);
    case Ease::ElasticOut: return 1 - std::exp2(-10 * time) * std::cos(radians(1200 * time));
    }
    return time;
}

std::optional<Ease> parseEase(std::string_view name) {
    constexpr std::pair<std::string_view, Ease> NAMES[] = {
        {"linear", Ease::Linear},   {"hold", Ease::Hold},           {"in", Ease::In},
        {"out", Ease::Out},         {"inOut", Ease::InOut},         {"backIn", Ease::BackIn},
        {"backOut", Ease::BackOut}, {"bounceOut", Ease::BounceOut}, {"elasticOut", Ease::ElasticOut},
    };
    for (const auto& [known, ease] : NAMES)
        if (known == name)
            return ease;
    return std::nullopt;
}

} // namespace vumo
