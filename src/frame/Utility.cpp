/*
 * Reorders chosen children of a container by height and measures distances.
 */
#include "frame/Utility.h"

#include "runtime/display/Container.h"

#include <cmath>

namespace vumo::Utility {

// Figures with another parent are dropped; the rest share out the indices they already hold, so
// other children stay put. With y 30 at index 2 and y 10 at index 5, the two swap. Equal heights
// keep the order of the list.
void sortY(std::vector<DisplayObject*> figures, Container& container) {
    std::erase_if(figures, [&](const DisplayObject* figure) { return figure->parent() != &container; });
    std::vector<int> slots;
    for (const DisplayObject* figure : figures)
        slots.push_back(container.getChildIndex(*figure));
    std::ranges::sort(slots);
    std::ranges::stable_sort(figures, {}, &DisplayObject::y);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // Looked up anew, since an earlier swap may have moved this figure.
        const int from = container.getChildIndex(*figures[i]);
        if (from == slots[i])
            continue;
        const auto displaced = container.children()[slots[i]];
        container.addChildAt(figures[i]->shared_from_this(), slots[i]);
        container.addChildAt(displaced, from);
    }
}

double _absXY(Point one, Point other) {
    return std::hypot(one.x - other.x, one.y - other.y);
}

double _abs2pt(double one, double other) {
    return std::abs(one - other);
}

} // namespace vumo::Utility
