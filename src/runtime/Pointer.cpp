/*
 * Turns raw touches into events on the display tree. Each touch is resolved to a target, the chain
 * of objects under it is updated with leave and enter notices, and then the target gets its event.
 * A second, shrinking chain remembers what was pressed and decides who is clicked.
 */
#include "runtime/Pointer.h"

#include "runtime/display/Container.h"

#include <algorithm>
#include <utility>

namespace vumo {

namespace {

bool holds(const std::vector<Weak<DisplayObject>>& chain, const Weak<DisplayObject>& object) {
    return std::ranges::find(chain, object.get(), &Weak<DisplayObject>::get) != chain.end();
}

} // namespace

void Pointer::down(Point at) {
    cancel();
    pressed = true;
    // The shared pointer keeps the target alive while its listeners run, even if they take it out
    // of the tree.
    const auto target = goTo(at);
    held = hovered;
    target->dispatch(PointerEvent::DOWN, at);
}

void Pointer::move(Point at) {
    if (pressed)
        goTo(at)->dispatch(PointerEvent::MOVE, at);
}

void Pointer::up(Point at) {
    if (!pressed)
        return;
    goTo(at)->dispatch(PointerEvent::UP, at);
    // The click goes to the innermost object held throughout. Press an icon in a button, release
    // on the button beside it, and the button is clicked. An UP listener may have destroyed that
    // object, hence the second test.
    if (!held.empty() && held.front())
        held.front()->dispatch(PointerEvent::CLICK, at);
    cancel();
}

void Pointer::cancel() {
    pressed = false;
    hover(nullptr);
}

DisplayObject& Pointer::targetAt(Point at) const {
    DisplayObject* target = root.pick(at, at);
    return target ? *target : root;
}

std::shared_ptr<DisplayObject> Pointer::goTo(Point at) {
    where = at;
    auto target = targetAt(at).shared_from_this();
    hover(target.get());
    return target;
}

void Pointer::hover(DisplayObject* target) {
    Chain now;
    for (DisplayObject* object = target; object; object = object->parent())
        now.emplace_back(object);
    // The new chain is in place before anyone is notified, so a listener that asks or cancels
    // meets the current state.
    const Chain before = std::exchange(hovered, now);
    // This only removes: an object left during the press does not count as held again when the
    // touch returns.
    std::erase_if(held, [&](const auto& object) { return !holds(now, object); });

    for (const auto& object : before)
        if (object && !holds(now, object))
            object->notify(PointerEvent::LEAVE, where);
    for (auto object = now.rbegin(); object != now.rend(); ++object)
        if (*object && !holds(before, *object))
            (*object)->notify(PointerEvent::ENTER, where);
}

} // namespace vumo
