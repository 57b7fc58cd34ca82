#pragma once

#include "runtime/display/Container.h"

namespace vumo {

class DepthManager;

/// Scrolls a masked container of rows: it follows a dragging finger, glides on, and springs back from beyond its ends.
/// The container is measured once, so a list of another size needs a new scroll.
class MyScroll : public Owner {
public:
    /// The bar's thumb with the area that it slides in, and the bar's two buttons, are optional.
    explicit MyScroll(Container& container, DisplayObject* thumb = nullptr, DisplayObject* trackArea = nullptr,
                      DisplayObject* upButton = nullptr, DisplayObject* downButton = nullptr);
    ~MyScroll();

    void run() { running = true; }
    void stop() { running = false; }
    void play_loop();
    void _remove();

    /// The position as a fraction: 1 at the start of the list, 0 at its end.
    double getNowPercent() const;
    void OrderDepth(double fraction);

private:
    enum class Finger { Released = 0, Pressed = 1, Dragging = 3 };
    enum class Spring { None = 0, TowardEnd = 1, TowardStart = 2 };

    void measure();
    void press(double stageY);
    void drag(double stageY);
    void startSpringIfBeyondEnd();
    void glide();
    void _visibleCheck();

    Container& TargetContainer;
    /// The container's y when the end of the list shows, and when its start does.
    double MIN_Y = 0;
    double MAX_Y = 0;
    std::optional<Rect> view;
    std::unique_ptr<DepthManager> depthBar;

    bool running = false;
    Finger mouseDownFlg = Finger::Released;
    Spring zeroFlg = Spring::None;
    double previousY = 0;
    /// The last step of the drag, and the speed after the release.
    double movementY = 0;
    double loopMovementY = 0;
    std::optional<double> TargetMementoY;
};

} // namespace vumo
