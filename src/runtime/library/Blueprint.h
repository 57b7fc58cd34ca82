#pragma once

#include "runtime/display/Clip.h"

namespace vumo {

/// The values that one property takes, frame by frame. Key frames and motions are worked out into these when a clip
/// is first loaded, so that playing it is only a look-up.
struct Track {
    double Placement::*property;
    std::vector<double> values;
};

/// Something that happens when a clip enters a frame.
struct FrameAction {
    enum class Verb { Stop, Play, Show, Hide, Remove, GoTo, Call };

    int frame = 1;
    Verb verb = Verb::Stop;
    /// The child that is meant, or nothing for the clip itself; the frame to go to; or the name of the hook.
    std::string subject;
    std::string argument;
};

/// The description of a display object, shared by all its instances.
struct Blueprint {
    enum class Kind { Leaf, Group, Clip };

    Kind kind = Kind::Clip;
    /// File, line and clip, for error messages.
    std::string origin;

    // How it stands in its parent.
    std::string name;
    Placement placement;
    Color tint{255, 255, 255};
    bool visible = true;
    bool touchable = true;
    std::string mask;
    std::vector<Track> tracks;
    /// The frames of the parent that show it; empty for all.
    std::vector<bool> shown;
    bool restartsWhenShown = false;

    // What it is.
    std::function<std::shared_ptr<DisplayObject>()> makeLeaf;
    /// The library's picture that a picture leaf shows; empty for anything else.
    std::string picture;
    std::vector<Blueprint> children;
    Rect hitBox;
    std::optional<Rect> crop;
    bool touchedAsOne = false;
    int frames = 1;
    bool playing = true;
    std::vector<FrameLabel> labels;
    std::vector<FrameAction> actions;
};

} // namespace vumo
