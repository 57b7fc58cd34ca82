#pragma once

#include "runtime/Easing.h"
#include "runtime/library/Blueprint.h"
#include "runtime/library/XmlElement.h"

namespace vumo {

/// The frames that an element's numbers refer to: its clip's, counted from some frame of it.
struct FrameSpan {
    int frames = 1;
    /// The frames of the clip before the one that is called 1 here.
    int offset = 0;

    /// The clip's frame for a number, or for "end"; one that the clip does not have is an error.
    int frameOf(const XmlElement& element, std::string_view text) const;
    /// The same for "FIRST-LAST", "FIRST-" or a single frame.
    std::pair<int, int> rangeOf(const XmlElement& element, std::string_view text) const;
};

/// Takes the attributes that say where and how an element stands.
Placement takePlacement(XmlElement& element);

/// Works out, for one object, the value of each animated property on each frame of its clip.
class Animator {
public:
    Animator(Placement atRest, FrameSpan frames) : rest(atRest), span(frames) {}

    /// A <key>: values that are reached on one frame.
    void addKey(XmlElement key);
    /// An <animate>: a list of values for each property, one a frame.
    void addArrays(XmlElement arrays);
    /// Lays a named <motion> over the keys. `timing` is "[FIRST-LAST] [every PERIOD] [+PHASE]".
    void addMotion(const XmlElement& user, const XmlElement& motion, const std::vector<std::string>& timing);

    std::vector<Track> tracks() const;

private:
    using Property = double Placement::*;

    struct Key {
        Property property;
        double time;
        double value;
        Ease ease;
    };

    struct Motion {
        std::vector<Key> keys;
        int first, last;
        double period = 0;
        double phase = 0;

        double progressAt(int frame) const;
    };

    static void readKey(XmlElement& key, double time, const Placement& base, std::vector<Key>& keys);
    static std::optional<double> valueAt(const std::vector<Key>& keys, Property property, double time);

    Placement rest;
    FrameSpan span;
    std::vector<Key> keys;
    std::vector<Motion> motions;
};

} // namespace vumo
