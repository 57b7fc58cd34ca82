#pragma once

#include "runtime/Color.h"
#include "runtime/Geometry.h"
#include "runtime/Signal.h"

#include <string>

namespace vumo {

class Container;
class DisplayObject;
class Renderer;

/// Something that the touch point did. The game may define further types, as constants like these.
struct PointerEvent {
    /// These start at the innermost touchable object and bubble up through its ancestors.
    static constexpr std::string_view DOWN = "down", MOVE = "move", UP = "up", CLICK = "click";
    /// These concern an object together with its children, and do not bubble.
    static constexpr std::string_view ENTER = "enter", LEAVE = "leave";

    std::string_view type;
    DisplayObject& target;
    Point stagePosition;
};

/// Where and how an object stands in its parent: everything that a timeline can key. Angles are in degrees.
struct Placement {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double skewX = 0, skewY = 0;
    /// Depth and tilt, seen in a simple perspective from in front of the parent's origin.
    double z = 0, rotationX = 0, rotationY = 0;
    double alpha = 1;
    /// From -1 (black) through 0 to 1 (white).
    double brightness = 0;

    Matrix matrix() const;
};

/// A node of the display tree. It is always held by a std::shared_ptr.
class DisplayObject : public Placement, public Owner, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();

    std::string name;
    bool visible = true;
    /// False lets touches through; a container's clips still take their own unless `mouseChildren` is false too.
    bool mouseEnabled = true;
    /// Multiplies the colours of everything drawn here.
    Color tint{255, 255, 255};

    Container* parent() const { return container; }
    void removeFromParent();
    /// Whether it is on the stage, and it and all its ancestors are visible and on their timelines.
    bool isShown() const;
    /// Whether `ancestor` is its parent, its parent's parent and so on.
    bool isInside(const DisplayObject& ancestor) const;

    Point position() const { return {x, y}; }
    void moveTo(Point place);
    void setScale(double scale) { scaleX = scaleY = scale; }
    Matrix stageMatrix() const;
    Point localToGlobal(Point point = {}) const { return stageMatrix().apply(point); }
    Point globalToLocal(Point point) const { return stageMatrix().inverted().apply(point); }

    /// The extent in its own coordinates, in its parent's, and on the stage. Hidden children count; masks do not cut.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return matrix().apply(localBounds()); }
    Rect stageBounds() const { return stageMatrix().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Setting a size scales the object, unless it is of a kind that can be laid out anew.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Shows this object only where `shape` is drawn; the shape itself is no longer drawn. Null takes the mask off.
    void setMask(DisplayObject* shape);
    DisplayObject* mask() const { return maskShape.get(); }
    /// Whether a point of the stage lies on the drawn shape, whatever covers it.
    bool hitTestPoint(Point stagePoint) const { return covers(globalToLocal(stagePoint)); }

    Signal<const PointerEvent&>& on(std::string_view eventType);
    bool hasListeners() const;
    /// Raises an event that starts here and bubbles.
    void dispatch(std::string_view eventType, Point stagePosition);
    /// Raises an event for this object alone.
    void notify(std::string_view eventType, Point stagePosition);

    void draw(Renderer& renderer, const Matrix& outer, const ColorTransform& outerColor) const;
    /// Asks for every picture here, shown or not, to be made ready before it is first drawn.
    virtual void preload() const {}
    /// The object that a touch starts at, given the point in the parent's coordinates and in the stage's.
    DisplayObject* pick(Point inParent, Point onStage);

    /// How many display objects are alive, for finding leaks.
    static int liveCount();

protected:
    virtual void drawContent(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const = 0;
    virtual bool covers(Point local) const { return localBounds().contains(local); }
    virtual DisplayObject* pickContent(Point local, Point onStage);
    /// Whether this is a plain filled rectangle, which makes a cheap mask.
    virtual bool isRectangle() const { return false; }

private:
    friend class Clip;
    friend class Container;

    struct Listeners;

    bool isDrawn() const { return visible && onTimeline && !maskedObject; }
    void deliver(const PointerEvent& event) const;
    void drawMasked(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const;

    Container* container = nullptr;
    bool onTimeline = true;
    Weak<DisplayObject> maskShape;
    Weak<DisplayObject> maskedObject;
    std::unique_ptr<Listeners> listeners;
};

} // namespace vumo
