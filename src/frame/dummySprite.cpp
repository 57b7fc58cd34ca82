/*
 * Makes the rectangle its container's hit area while it is a child. Removal clears that first,
 * while parent() still leads to the container.
 */
#include "frame/dummySprite.h"

#include "runtime/display/Container.h"

namespace vumo {

void dummySprite::_start(Container& user, Rect area, int layerIndex) {
    box = area;
    user.addChildAt(shared_from_this(), layerIndex);
    user.hitArea = this;
}

void dummySprite::_remove() {
    if (parent() && parent()->hitArea.get() == this)
        parent()->hitArea = nullptr;
    removeFromParent();
    box = {};
}

} // namespace vumo
