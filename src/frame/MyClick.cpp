/*
 * Derives the MY_ events from raw pointer events in two layers: raw listeners keep down_flg and
 * the brightness and then dispatch a MY_ event, and the handler that setHandler connected answers
 * it. filledSlots records which kinds have a handler, and so which events are worth raising. A
 * press starts in onDown and ends through endPress, on a release or on a leave, whichever comes
 * first.
 */
#include "frame/MyClick.h"

#include <algorithm>
#include <utility>

namespace vumo {

void MyClick::setHandler(std::string_view type, ClickHandler handler) {
    // The lambda holds its own weak reference to the object, so after a handler that destroys the
    // object it can tell that nothing is left to raise MY_TAKEN from.
    obj->on(type).connect(*this, [handler = std::move(handler), type, object = obj](const PointerEvent& event) {
        if (handler(event) && type == MY_CLICK && object)
            object->dispatch(MY_TAKEN, event.stagePosition);
    });
    if (!has(type))
        filledSlots.push_back(type);
    if (type == MY_OVER) {
        listen(PointerEvent::ENTER, &MyClick::onEnter);
        return;
    }
    listen(PointerEvent::LEAVE, &MyClick::onLeave);
    if (type == MY_OUT)
        return;
    listen(PointerEvent::DOWN, &MyClick::onDown);
    listen(PointerEvent::UP, &MyClick::onUp);
    if (type == MY_MOVE)
        listen(PointerEvent::MOVE, &MyClick::onMove);
}

void MyClick::clearHandler(std::string_view type) {
    obj->on(type).disconnect(*this);
    std::erase(filledSlots, type);
}

void MyClick::detach() {
    for (const auto type : {MY_CLICK, MY_DOWN, MY_MOVE, MY_OUT, MY_OVER, PointerEvent::DOWN, PointerEvent::UP,
                            PointerEvent::MOVE, PointerEvent::LEAVE, PointerEvent::ENTER})
        clearHandler(type);
}

void MyClick::meidoChange(double brightness) {
    if (obj->alpha != 0)
        obj->brightness = brightness;
}

void MyClick::listen(std::string_view rawType, void (MyClick::*react)(const PointerEvent&)) {
    // A handler may drop this very registration.
    obj->on(rawType).connect(*this, [this, react](const PointerEvent& event) { (*shared_from_this().*react)(event); });
}

bool MyClick::has(std::string_view type) const {
    return std::ranges::find(filledSlots, type) != filledSlots.end();
}

// Clears the flag even where it answers false, so a release that follows a leave finds no press
// and cannot click.
bool MyClick::endPress() {
    if (!std::exchange(down_flg, false) || (!has(MY_DOWN) && !has(MY_CLICK)))
        return false;
    meidoChange(defMeido);
    return true;
}

void MyClick::onDown(const PointerEvent& event) {
    if (!clickFlg)
        return;
    down_flg = true;
    meidoChange(meido);
    if (has(MY_DOWN))
        event.target.dispatch(MY_DOWN, event.stagePosition);
}

void MyClick::onUp(const PointerEvent& event) {
    // endPress comes first: a button switched off in mid-press still gets its resting brightness
    // back, but raises no click.
    if (endPress() && has(MY_CLICK) && clickFlg)
        event.target.dispatch(MY_CLICK, event.stagePosition);
}

void MyClick::onMove(const PointerEvent& event) {
    if (down_flg)
        event.target.dispatch(MY_MOVE, event.stagePosition);
}

void MyClick::onLeave(const PointerEvent& event) {
    if (endPress() && has(MY_OUT))
        obj->dispatch(MY_OUT, event.stagePosition);
}

void MyClick::onEnter(const PointerEvent& event) {
    obj->dispatch(MY_OVER, event.stagePosition);
}

} // namespace vumo
