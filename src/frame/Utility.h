#pragma once

#include "frame/MyUtil.h"

namespace vumo {

class Container;

/// Order and distance.
namespace Utility {

/// The same elements in a random order.
template <class T>
std::vector<T> shuffle(std::vector<T> list) {
    std::vector<T> shuffled;
    while (!list.empty()) {
        const auto picked = list.begin() + MyUtil::xGetRandom(0, static_cast<int>(list.size()) - 1);
        shuffled.push_back(std::move(*picked));
        list.erase(picked);
    }
    return shuffled;
}

/// Lets some children of a container trade places so that those lower on the stage are drawn in front.
void sortY(std::vector<DisplayObject*> figures, Container& container);

double _absXY(Point one, Point other);
double _abs2pt(double one, double other);

} // namespace Utility

} // namespace vumo
