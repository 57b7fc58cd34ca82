/*
 * Moves a container's y between two limits on behalf of the finger, of a glide or spring after the
 * release, and of an optional bar. The pointer listeners move the list at once, while play_loop,
 * meant to be called every frame, does the gliding, hides rows outside the mask and places the
 * thumb. mouseDownFlg decides who is in charge: the loop adds no movement until the finger is
 * released. List and bar exchange positions only as fractions, so neither knows the other's
 * limits.
 */
#include "frame/MyScroll.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vumo {

namespace {

constexpr int DRAG_THRESHOLD = 10;
// Applied once per frame. A release at 20 units per frame that meets no end glides for 55 frames,
// about 228 units, before the speed falls below SLOWEST and becomes 0.
constexpr double FRICTION = 0.92;
constexpr double SLOWEST = 0.2;
constexpr double SPRING_SOFTNESS = 8;
constexpr double BUTTON_STEP = 0.05;

} // namespace

/// The bar beside a scrolling list: a thumb that shows the position and can be dragged, and two buttons.
class DepthManager {
public:
    // The limits keep half a thumb's height free at both ends of the area: an area from 100 to 500
    // with a thumb 40 high gives 120 and 480. MAX_Y stays at least 1 above MIN_Y, even for a thumb
    // taller than its area, because _barMove divides by the difference.
    DepthManager(MyScroll& owner, DisplayObject& thumbMC, DisplayObject& area)
        : scroll(owner), thumb(thumbMC), MIN_Y(area.bounds().y + thumb.height() / 2),
          MAX_Y(std::max(MIN_Y + 1, area.bounds().bottom() - thumb.height() / 2)), registered{&area} {
        // The thumb and its children take no touches, so a finger that lands on them still drags
        // the area, where the handler is.
        thumb.mouseEnabled = false;
        if (auto* holder = dynamic_cast<Container*>(&thumb))
            holder->mouseChildren = false;
        clicks.addEventListenerMove(area, [this](const PointerEvent& event) { _barMove(event.stagePosition); });
    }

    void addUpDownBtn(DisplayObject& up, DisplayObject& down) {
        clicks.addEventListener(up, [this] { scrollBy(BUTTON_STEP); });
        clicks.addEventListener(down, [this] { scrollBy(-BUTTON_STEP); });
        registered.insert(registered.end(), {&up, &down});
    }

    // The scale is reversed, since fraction 1 is the start of the list and belongs at the top.
    // With limits 120 and 480, a fraction of 0.25 puts the thumb at 390, and _barMove turns 390
    // back into 0.25.
    void synchroDepth(double fraction) { thumb.y = std::lerp(MAX_Y, MIN_Y, fraction); }

    void _remove() {
        for (const DisplayObject* object : registered)
            clicks.removeEventListener(*object);
    }

private:
    void scrollBy(double step) { scroll.OrderDepth(std::clamp(scroll.getNowPercent() + step, 0.0, 1.0)); }

    void _barMove(Point finger) {
        thumb.y = std::clamp(thumb.parent()->globalToLocal(finger).y, MIN_Y, MAX_Y);
        scroll.OrderDepth((MAX_Y - thumb.y) / (MAX_Y - MIN_Y));
    }

    MyClickManager& clicks = *Main::getInstance().myClickManager;
    MyScroll& scroll;
    DisplayObject& thumb;
    const double MIN_Y;
    const double MAX_Y;
    std::vector<DisplayObject*> registered;
};

MyScroll::MyScroll(Container& container, DisplayObject* thumb, DisplayObject* trackArea, DisplayObject* upButton,
                   DisplayObject* downButton)
    : TargetContainer(container) {
    container.on(PointerEvent::DOWN).connect(*this, [this](const auto& event) { press(event.stagePosition.y); });
    container.on(PointerEvent::MOVE).connect(*this, [this](const auto& event) { drag(event.stagePosition.y); });
    for (const auto type : {PointerEvent::UP, PointerEvent::LEAVE})
        container.on(type).connect(*this, [this](const auto&) { mouseDownFlg = Finger::Released; });
    if (thumb && trackArea)
        depthBar = std::make_unique<DepthManager>(*this, *thumb, *trackArea);
    // The buttons are handled by the bar, so without a thumb and its area they do nothing.
    if (depthBar && upButton && downButton)
        depthBar->addUpDownBtn(*upButton, *downButton);
    measure();
}

MyScroll::~MyScroll() = default;

// Takes the limits from where the container lies now, so it must rest at its start. With its top
// and y at 100 and a view 600 high, content of 1000 gives MIN_Y = 100 - 1000 + 600 = -300. Content
// of 400 would give 300, which is cut to 100, leaving no way to scroll.
void MyScroll::measure() {
    const Rect content = TargetContainer.bounds();
    if (const DisplayObject* mask = TargetContainer.mask())
        view = mask->bounds();
    MAX_Y = content.y;
    // A list no taller than its view rests at its top.
    MIN_Y = std::min(MAX_Y, TargetContainer.y - content.height + (view ? view->height : 0));
}

void MyScroll::_remove() {
    stop();
    for (const auto type : {PointerEvent::DOWN, PointerEvent::MOVE, PointerEvent::UP, PointerEvent::LEAVE})
        TargetContainer.on(type).disconnect(*this);
    // The bar's handlers hold a plain pointer to it, so they have to go before it is destroyed.
    if (depthBar)
        depthBar->_remove();
    depthBar.reset();
}

double MyScroll::getNowPercent() const {
    // Equal limits mean that there is nothing to scroll; the answer is then 1, and the division by
    // zero is avoided.
    return MAX_Y > MIN_Y ? std::clamp((TargetContainer.y - MIN_Y) / (MAX_Y - MIN_Y), 0.0, 1.0) : 1;
}

void MyScroll::OrderDepth(double fraction) {
    TargetContainer.y = std::lerp(MIN_Y, MAX_Y, fraction);
}

// Also catches a list that is still gliding or springing, by clearing its speed.
void MyScroll::press(double stageY) {
    mouseDownFlg = Finger::Pressed;
    zeroFlg = Spring::None;
    movementY = loopMovementY = 0;
    previousY = stageY;
}

void MyScroll::drag(double stageY) {
    // previousY stays at the press until the threshold is passed, so the first step covers the
    // whole way. After a press at 300, a move to 305 does nothing, and one to 312 shifts the list
    // by 12.
    if (mouseDownFlg == Finger::Pressed && toWhole(std::abs(previousY - stageY)) > DRAG_THRESHOLD)
        mouseDownFlg = Finger::Dragging;
    if (mouseDownFlg != Finger::Dragging)
        return;
    movementY = previousY - stageY;
    previousY = stageY;
    TargetContainer.y -= movementY;
    // Each step replaces the last, so the final one before the release becomes the speed of the
    // glide. The sign is turned because movementY is positive for a finger going up, where y
    // falls.
    loopMovementY = -movementY;
}

void MyScroll::play_loop() {
    if (!running)
        return;
    if (mouseDownFlg == Finger::Released) {
        // Checked before each glide step, so a glide that ran past an end in the previous frame is
        // turned round here.
        startSpringIfBeyondEnd();
        glide();
    }
    _visibleCheck();
    if (depthBar)
        depthBar->synchroDepth(getNowPercent());
}

void MyScroll::startSpringIfBeyondEnd() {
    const double overshoot = TargetContainer.y - std::clamp(TargetContainer.y, MIN_Y, MAX_Y);
    if (zeroFlg != Spring::None || overshoot == 0)
        return;
    // A list pulled 80 beyond its start gets a speed of -10. Friction would let that carry it
    // about 115, so it reaches the limit while still moving, and glide stops it there.
    loopMovementY = -overshoot / SPRING_SOFTNESS;
    zeroFlg = overshoot < 0 ? Spring::TowardEnd : Spring::TowardStart;
}

void MyScroll::glide() {
    if (loopMovementY == 0)
        return;
    loopMovementY *= FRICTION;
    if (std::abs(loopMovementY) < SLOWEST)
        loopMovementY = 0;
    // After a still finger every frame starts a new spring, so the list creeps home instead of snapping.
    if (loopMovementY == 0 || toWhole(movementY) == 0)
        zeroFlg = Spring::None;
    double& y = TargetContainer.y;
    y += loopMovementY;
    // A step seldom lands exactly on the limit, so crossing it counts as arrival and y is set to
    // the limit itself.
    if ((zeroFlg == Spring::TowardStart && y <= MAX_Y) || (zeroFlg == Spring::TowardEnd && y >= MIN_Y)) {
        y = zeroFlg == Spring::TowardStart ? MAX_Y : MIN_Y;
        loopMovementY = 0;
        zeroFlg = Spring::None;
    }
}

void MyScroll::_visibleCheck() {
    // The memento is empty at first, so the first call always goes through the rows if there is a
    // mask. Later calls do so only after the list has moved.
    if (!view || TargetMementoY == TargetContainer.y)
        return;
    TargetMementoY = TargetContainer.y;
    for (const auto& row : TargetContainer.children()) {
        const double centre = row->y + TargetContainer.y;
        const double height = row->height();
        // The margin is a full row height on either side: with a view from 0 to 600, a row 80 high
        // is shown while its centre lies between -80 and 680.
        row->visible = centre + height >= view->y && centre - height <= view->bottom();
    }
}

} // namespace vumo
