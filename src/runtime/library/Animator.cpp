/*
 * Turns the keys, value lists and motions of one object into tracks with a value for each frame of
 * the clip. Keys and lists share one list, sorted by time with all properties mixed; each motion
 * has its own, timed from 0 to 1. For each animated property and frame, tracks() takes the value
 * from the keys, or the resting one, and lays the motions over it in the order they were added.
 * valueAt needs its keys sorted by time, so whatever adds keys must keep that order.
 */
#include "runtime/library/Animator.h"

#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vumo {

namespace {

// Serves both for reading attributes and for working out tracks, so a property listed here can be
// placed and animated alike, and the tracks come out in this order.
constexpr struct {
    std::string_view name;
    double Placement::*property;
} PROPERTIES[] = {
    {"x", &Placement::x},
    {"y", &Placement::y},
    {"z", &Placement::z},
    {"scaleX", &Placement::scaleX},
    {"scaleY", &Placement::scaleY},
    {"rotation", &Placement::rotation},
    {"rotationX", &Placement::rotationX},
    {"rotationY", &Placement::rotationY},
    {"skewX", &Placement::skewX},
    {"skewY", &Placement::skewY},
    {"alpha", &Placement::alpha},
    {"brightness", &Placement::brightness},
};

/// The attributes of an element that name properties, with "scale" standing for both of its axes.
std::vector<std::pair<double Placement::*, std::string>> takeProperties(XmlElement& element) {
    std::vector<std::pair<double Placement::*, std::string>> taken;
    // Taken before the loop, so it is used up even when both axes have values of their own. An
    // axis's own value wins: scale 2 with scaleX 3 gives 3 across and 2 down.
    const auto scale = element.take("scale");
    for (const auto& [name, property] : PROPERTIES) {
        if (const auto text = element.take(name))
            taken.emplace_back(property, *text);
        else if (scale && name.starts_with("scale"))
            taken.emplace_back(property, *scale);
    }
    return taken;
}

} // namespace

int FrameSpan::frameOf(const XmlElement& element, std::string_view text) const {
    // "end" is the clip's last frame whatever the offset. Other numbers are counted from the
    // offset, so with an offset of 10, "5" means frame 15.
    const double frame = text == "end" ? frames : std::round(element.number(text)) + offset;
    if (frame < 1 || frame > frames)
        element.fail("frame " + std::to_string(toWhole(frame)) + " lies outside 1 to " + std::to_string(frames));
    return toWhole(frame);
}

std::pair<int, int> FrameSpan::rangeOf(const XmlElement& element, std::string_view text) const {
    // With an offset of 10 in a clip of 40 frames, "3-6" gives 13 to 16, "3-" gives 13 to 40 and
    // "3" gives 13 twice.
    const std::size_t dash = text.find('-');
    const int first = frameOf(element, text.substr(0, dash));
    if (dash == std::string_view::npos)
        return {first, first};
    return {first, text.ends_with('-') ? frames : frameOf(element, text.substr(dash + 1))};
}

Placement takePlacement(XmlElement& element) {
    Placement placement;
    // Properties that are not named keep the defaults of Placement.
    for (const auto& [property, text] : takeProperties(element))
        placement.*property = element.number(text);
    return placement;
}

// Serves both kinds of key: `time` is a frame for an object's own keys and a share from 0 to 1 for
// a motion's. `base` is what dx and dy count from, which is the resting place for the former and
// zero for the latter.
void Animator::readKey(XmlElement& key, double time, const Placement& base, std::vector<Key>& keys) {
    const std::string easeName = key.take("ease").value_or("linear");
    const auto ease = parseEase(easeName);
    if (!ease)
        key.fail("there is no ease \"" + easeName + "\"");
    const auto add = [&](Property property, double value) {
        // Goes in behind keys of the same time, which keeps the list sorted and lets the key read
        // last win from that time on.
        keys.insert(std::ranges::upper_bound(keys, time, {}, &Key::time), {property, time, value, *ease});
    };
    for (const auto& [property, text] : takeProperties(key))
        add(property, key.number(text));
    if (const auto dx = key.takeNumber("dx"))
        add(&Placement::x, base.x + *dx);
    if (const auto dy = key.takeNumber("dy"))
        add(&Placement::y, base.y + *dy);
    key.expectNothingLeft();
}

void Animator::addKey(XmlElement key) {
    for (const std::string& frame : splitWords(key.takeRequired("at"), ", ")) {
        // Reading takes the attributes off the element, so each frame needs a fresh copy. "at" is
        // already gone from it, or the check for leftovers would meet it.
        XmlElement copy = key;
        readKey(copy, span.frameOf(key, frame), rest, keys);
    }
}

void Animator::addArrays(XmlElement arrays) {
    for (const auto& [property, text] : takeProperties(arrays)) {
        // Raised before each use, so with an offset of 4 the first three values land on frames 5,
        // 6 and 7. Each property starts over from the offset.
        double frame = span.offset;
        for (const std::string& value : splitWords(text))
            keys.push_back({property, ++frame, arrays.number(value), Ease::Hold});
        if (frame > span.frames)
            arrays.fail("there are more values than frames");
    }
    arrays.expectNothingLeft();
    // The lists were appended one property after another, so the times are out of order until
    // here. A stable sort keeps keys of equal time in the order they were added.
    std::ranges::stable_sort(keys, {}, &Key::time);
}

void Animator::addMotion(const XmlElement& user, const XmlElement& motion, const std::vector<std::string>& timing) {
    // Without a range, a motion runs from the first frame of the span to the end of the clip.
    Motion added{{}, span.offset + 1, span.frames};
    for (XmlElement& key : motion.children()) {
        const double percent = key.number(key.takeRequired("at"));
        readKey(key, percent / 100, {}, added.keys);
    }
    // The words may come in any order. For "1-40 every 20 +5" the progress is 0.25 on frame 1 and
    // is back at 0 on frame 16.
    for (auto word = timing.begin(); word != timing.end(); ++word) {
        if (*word == "every" && word + 1 != timing.end())
            added.period = user.number(*++word);
        else if (word->starts_with('+'))
            added.phase = user.number(word->substr(1));
        else
            std::tie(added.first, added.last) = span.rangeOf(user, *word);
    }
    motions.push_back(std::move(added));
}

double Animator::Motion::progressAt(int frame) const {
    // Outside its range a motion is not switched off: it stays as it is on the nearest frame of
    // the range.
    const double elapsed = std::clamp(frame, first, last) - first;
    if (period > 0)
        return std::fmod(elapsed + phase, period) / period;
    // Over 11 to 21, frame 16 gives 0.5. A range of one frame has no length to divide by, so it
    // jumps from 0 to 1 on that frame.
    return last > first ? elapsed / (last - first) : frame >= first;
}

// Nothing comes back only if no key names the property. Before its first key the value is that
// key's, and after the last it stays at the last one's.
std::optional<double> Animator::valueAt(const std::vector<Key>& keys, Property property, double time) {
    const Key* before = nullptr;
    for (const Key& key : keys) {
        if (key.property != property)
            continue;
        if (key.time > time && !before)
            return key.value;
        // The ease belongs to the key being approached, not the one left behind. The divisor is
        // above zero, because `before` is at or before `time` and `key` is after it. With linear
        // keys of 10 on frame 1 and 20 on frame 5, frame 3 gives 15.
        if (key.time > time)
            return std::lerp(before->value, key.value,
                             eased(key.ease, (time - before->time) / (key.time - before->time)));
        before = &key;
    }
    return before ? std::optional(before->value) : std::nullopt;
}

std::vector<Track> Animator::tracks() const {
    std::vector<Track> all;
    for (const auto& [name, property] : PROPERTIES) {
        const auto moves = [&, property = property](const Motion& motion) {
            return valueAt(motion.keys, property, 0).has_value();
        };
        // Any key of the property yields a value at any time, so time 0 serves to ask whether
        // there is one. A property without keys or motions gets no track.
        if (!valueAt(keys, property, 0) && std::ranges::none_of(motions, moves))
            continue;
        // A motion multiplies the properties that rest at 1, and adds to those that rest at 0.
        const bool isFactor = Placement{}.*property == 1;
        Track& track = all.emplace_back(Track{property, {}});
        for (int frame = 1; frame <= span.frames; ++frame) {
            double value = valueAt(keys, property, frame).value_or(rest.*property);
            for (const Motion& motion : motions)
                if (const auto change = valueAt(motion.keys, property, motion.progressAt(frame)))
                    value = isFactor ? value * *change : value + *change;
            track.values.push_back(value);
        }
    }
    return all;
}

} // namespace vumo
