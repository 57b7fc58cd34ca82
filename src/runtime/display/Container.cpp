/*
 * Keeps an ordered list of shared children and answers lookup, bounds, drawing and touch by
 * walking it. The list owns a child while the child's `container` points back, and inserting and
 * detaching change both together. Drawing runs from the front of the list and picking from its
 * end, so the child drawn last is the first to be asked for a touch.
 */
#include "runtime/display/Container.h"

#include "runtime/Stage.h"
#include "runtime/ports/Renderer.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace vumo {

Container::~Container() {
    // A child may have other owners and outlive the container, so its back pointer must not be
    // left dangling.
    for (const auto& child : list)
        child->container = nullptr;
}

int Container::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(list, &child, &std::shared_ptr<DisplayObject>::get);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

DisplayObject* Container::find(std::string_view path) const {
    // "a.b.c" looks up "a" here and then "b.c" inside it. Without a dot, substr(0, npos) is the
    // whole path.
    const std::size_t dot = path.find('.');
    DisplayObject* first = findNamed(path.substr(0, dot));
    if (dot == std::string_view::npos)
        return first;
    const auto* inner = dynamic_cast<const Container*>(first);
    return inner ? inner->find(path.substr(dot + 1)) : nullptr;
}

DisplayObject* Container::findNamed(std::string_view childName) const {
    if (childName.empty())
        return nullptr;
    if (childName.starts_with('#')) {
        // Starting at the size makes a bare "#" or an overflowing number end as null, since
        // from_chars leaves the index alone then. "#2x" fails because parsing stops before the
        // end.
        std::size_t index = list.size();
        const char* end = childName.data() + childName.size();
        const bool isNumber = std::from_chars(childName.data() + 1, end, index).ptr == end;
        return isNumber && index < list.size() ? list[index].get() : nullptr;
    }
    for (const auto& child : list)
        if (child->name == childName)
            return child.get();
    // A second pass, so that a direct child wins over one of the same name inside an unnamed
    // group.
    for (const auto& child : list)
        if (const auto* group = child->name.empty() ? dynamic_cast<const Container*>(child.get()) : nullptr)
            if (DisplayObject* found = group->findNamed(childName))
                return found;
    return nullptr;
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    // A cycle in the tree would make the recursive walks endless.
    if (child.get() == this || isInside(*child))
        throw std::logic_error("\"" + child->name + "\" cannot be put inside itself");
    // Detaching comes before the clamp, so within one container `index` counts positions without
    // the child. Raising the first of three asks for 3, and the clamp makes it 2, the new end.
    if (child->container)
        child->container->detach(*child);
    child->container = this;
    list.insert(list.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

// The child must be in this list, as a stranger's index is -1. The result carries the list's
// ownership on to the caller.
std::shared_ptr<DisplayObject> Container::detach(DisplayObject& child) {
    const auto place = list.begin() + getChildIndex(child);
    auto detached = std::move(*place);
    list.erase(place);
    child.container = nullptr;
    return detached;
}

void Container::removeChild(DisplayObject& child) {
    if (child.container == this)
        stage().releaseLater(detach(child));
}

void Container::removeChildren() {
    // Every listed child points back here, so each call takes one out and the loop ends.
    while (!list.empty())
        removeChild(*list.front());
}

void Container::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind) {
    const auto order = [&](const auto& one, const auto& other) { return isBehind(*one, *other); };
    if (!std::is_sorted(list.begin(), list.end(), order))
        std::stable_sort(list.begin(), list.end(), order);
}

Rect Container::localBounds() const {
    Rect all;
    for (const auto& child : list)
        if (child->onTimeline)
            all = all.united(child->bounds());
    return crop ? all.intersected(*crop) : all;
}

void Container::preload() const {
    for (const auto& child : list)
        child->preload();
}

void Container::drawContent(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const {
    if (crop)
        renderer.pushClip(matrix.apply(*crop));
    for (const auto& child : list)
        child->draw(renderer, matrix, color);
    if (crop)
        renderer.popClip();
}

bool Container::covers(Point local) const {
    if (crop && !crop->contains(local))
        return false;
    // Each child is asked in its own coordinates, hence the inverted matrix.
    return hitBox.contains(local) || std::ranges::any_of(list, [local](const auto& child) {
               return child->isDrawn() && child->covers(child->matrix().inverted().apply(local));
           });
}

DisplayObject* Container::pickContent(Point local, Point onStage) {
    if ((!mouseEnabled && !mouseChildren) || (crop && !crop->contains(local)))
        return nullptr;
    // With mouseChildren off, the check above has made sure that mouseEnabled is on, so answering
    // `this` is allowed.
    for (auto child = list.rbegin(); child != list.rend(); ++child)
        if (DisplayObject* target = (*child)->pick(local, onStage))
            return mouseChildren ? target : this;
    const bool inHitArea = hitBox.contains(local) || (hitArea && hitArea->hitTestPoint(onStage));
    return mouseEnabled && inHitArea ? this : nullptr;
}

bool Container::isRectangle() const {
    // Lets drawMasked() use a plain clip when such a container serves as a mask.
    return list.size() == 1 && list.front()->isRectangle() && list.front()->matrix().isUpright();
}

} // namespace vumo
