#pragma once

#include "frame/GameClip.h"

#include <deque>

namespace vumo {

/// The base of every walking figure: it follows a route of points at a fixed speed and reports the end once.
class MyWalker : public GameClip {
public:
    /// Points of the layout, which outlive the figures that walk between them.
    using Route = std::deque<const DisplayObject*>;

    /// In points a second.
    static constexpr double WALK_SPEED = 75;
    static constexpr double DASH_SPEED = 150;

    using GameClip::GameClip;

    /// Puts the figure on the route's first point. A movement in progress goes on.
    virtual void _start(Route route);
    virtual void _remove();

protected:
    /// One step of walking, at the one speed or the other.
    virtual void normal_loop();
    virtual void quick_loop();
    /// Works out the movement from where the figure stands to `mokutekichiMC`.
    virtual void makeWalkTween() { makeTween(WALK_SPEED); }
    virtual void makeQuickTween() { makeTween(DASH_SPEED); }
    /// Called while `mokutekichiMC` still names the last point.
    virtual void walkEnd() {}

    bool isMoving() const { return moveX != 0 || moveY != 0; }

    Route routeList;
    /// The point being walked to.
    const DisplayObject* mokutekichiMC = nullptr;
    /// The movement of one step; 0 on an axis that has arrived.
    double moveX = 0;
    double moveY = 0;
    bool walkEndFlg = false;

private:
    void walk(void (MyWalker::*beginLeg)());
    void makeTween(double speed);
};

} // namespace vumo
