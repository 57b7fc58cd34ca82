#pragma once

#include "runtime/display/DisplayObject.h"

namespace vumo {

/// The primary touch point. All input passes through here and becomes events in the display tree.
class Pointer {
public:
    explicit Pointer(Container& tree) : root(tree) {}

    void down(Point at);
    /// Nothing hovers: a move counts only between a press and its release.
    void move(Point at);
    void up(Point at);
    /// Ends a press without a release, as when the game goes to the background under the finger.
    void cancel();

    /// Where the touch point is, or last was, on the stage.
    Point position() const { return where; }
    /// The object that a touch at this point would start at; the root where there is nothing.
    DisplayObject& targetAt(Point at) const;

private:
    using Chain = std::vector<Weak<DisplayObject>>;

    std::shared_ptr<DisplayObject> goTo(Point at);
    void hover(DisplayObject* target);

    Container& root;
    Point where;
    bool pressed = false;
    /// The object under the touch point and its ancestors, innermost first.
    Chain hovered;
    /// Those of them that the touch point has not left since the press.
    Chain held;
};

} // namespace vumo
