/*
 * Keeps one MyClick per object in a flat list and puts handlers, keys and brightness on it. Adding
 * a handler or a key goes through wrap, which creates a missing registration; the other setters
 * and the queries go through find, which does not. Registrations refer weakly to their objects,
 * and those whose object has gone are swept out by the next removal, whatever that one is for.
 */
#include "frame/MyClickManager.h"

#include "runtime/Pointer.h"
#include "runtime/Stage.h"

namespace vumo {

void MyClickManager::addEventListener(DisplayObject& object, ClickHandler onClick) {
    MyClick& click = wrap(object);
    click.clearHandler(MyClick::MY_DOWN);
    click.setHandler(MyClick::MY_CLICK, std::move(onClick));
    click.meido = commonDownMeido;
}

void MyClickManager::addEventListenerDown(DisplayObject& object, ClickHandler onDown) {
    MyClick& click = wrap(object);
    click.clearHandler(MyClick::MY_CLICK);
    click.setHandler(MyClick::MY_DOWN, std::move(onDown));
    click.meido = commonDownMeido;
}

void MyClickManager::addEventListenerDownUp(DisplayObject& object, ClickHandler onDown, ClickHandler onClick) {
    // This has to come first, because addEventListenerDown clears the click handler.
    addEventListenerDown(object, std::move(onDown));
    wrap(object).setHandler(MyClick::MY_CLICK, std::move(onClick));
}

void MyClickManager::addTapArea(DisplayObject& object, ClickHandler onClick) {
    addEventListener(object, std::move(onClick));
    // Comes after addEventListener, which has just set the common press brightness.
    setDownMeido(object, 0);
}

void MyClickManager::addEventListenerMove(DisplayObject& object, ClickHandler onMove) {
    wrap(object).setHandler(MyClick::MY_MOVE, std::move(onMove));
}

void MyClickManager::addEventListenerOut(DisplayObject& object, ClickHandler onOut) {
    wrap(object).setHandler(MyClick::MY_OUT, std::move(onOut));
}

void MyClickManager::addEventListenerOver(DisplayObject& object, ClickHandler onOver) {
    wrap(object).setHandler(MyClick::MY_OVER, std::move(onOver));
}

void MyClickManager::removeEventListener(const DisplayObject& object) {
    removeIf([&](const DisplayObject& registered) { return &registered == &object; });
}

void MyClickManager::removeEventListenerAll(const DisplayObject& holder) {
    removeIf([&](const DisplayObject& registered) { return registered.isInside(holder); });
}

void MyClickManager::removeIf(const std::function<bool(const DisplayObject&)>& goes) {
    std::erase_if(myClickArr, [&](const auto& click) {
        if (!click->obj)
            return true;
        if (!goes(*click->obj))
            return false;
        // A reaction in progress keeps its MyClick alive beyond the erasure, so leaving the list
        // is not enough: detach cuts the handlers off.
        click->detach();
        return true;
    });
}

int MyClickManager::getKey(const PointerEvent& event) const {
    const MyClick* click = find(event.target);
    // A key starts as 0, so the result does not tell an unregistered target from one without a
    // key.
    return click ? click->key : 0;
}

int MyClickManager::getKeySUB(const PointerEvent& event) const {
    const MyClick* click = find(event.target);
    return click ? click->key_sub : 0;
}

void MyClickManager::setDefaultMeido(const DisplayObject& object, double brightness) {
    if (MyClick* click = find(object)) {
        click->defMeido = brightness;
        click->meidoChange(brightness);
    }
}

void MyClickManager::setDownMeido(const DisplayObject& object, double brightness) {
    if (MyClick* click = find(object))
        click->meido = brightness;
}

void MyClickManager::setDimmed(const DisplayObject& object, bool dimmed) {
    // With a common press brightness of -0.2, a dimmed button rests at -0.2 and goes to -0.4 when
    // pressed; one that is not dimmed rests at 0 and goes to -0.2.
    const double atRest = dimmed ? commonDownMeido : 0;
    setDefaultMeido(object, atRest);
    setDownMeido(object, atRest + commonDownMeido);
}

void MyClickManager::setClickFlg(const DisplayObject& object, bool accepts) {
    if (MyClick* click = find(object))
        click->clickFlg = accepts;
}

std::optional<bool> MyClickManager::getClickFlg(const DisplayObject& object) const {
    const MyClick* click = find(object);
    // An empty result means that the object is not registered, as opposed to registered and
    // refusing clicks.
    return click ? std::optional(click->clickFlg) : std::nullopt;
}

bool MyClickManager::is_down(const DisplayObject& object) const {
    const MyClick* click = find(object);
    // The flag alone only tells that neither a release nor a leave has been handled yet, so the
    // pointer's present position is tested too.
    return click && click->isPressed() && object.hitTestPoint(stage().pointer().position());
}

MyClick* MyClickManager::find(const DisplayObject& object) const {
    for (const auto& click : myClickArr)
        if (click->obj.get() == &object)
            return click.get();
    return nullptr;
}

MyClick& MyClickManager::wrap(DisplayObject& object) {
    MyClick* known = find(object);
    // An object added again keeps its keys, its clickFlg and its other handlers. The reference
    // survives growth of the list, which holds pointers.
    return known ? *known : *myClickArr.emplace_back(std::make_shared<MyClick>(object));
}

} // namespace vumo
