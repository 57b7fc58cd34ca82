/*
 * Places, sizes, draws and hit-tests a picture. localBounds is the common ground: drawing fills
 * that rectangle, and touches are measured against it. Whether there is a slicing middle decides
 * if a new size scales the object or refits the picture.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/Stage.h"
#include "runtime/display/Slices.h"

namespace vumo {

Rect Bitmap::middle() const {
    // The bitmap's own grid wins; the picture's middle serves only when that grid is empty.
    return picture && scale9Grid.isEmpty() ? picture->facts().middle : scale9Grid;
}

Rect Bitmap::localBounds() const {
    if (!picture)
        return {};
    const Rect& box = picture->facts().box;
    const double width = fittedWidth.value_or(box.width);
    const double height = fittedHeight.value_or(box.height);
    switch (anchor) {
    // The origin moves with the fitted size: a box from -10, 20 wide, fitted to 40 starts at -20.
    case Anchor::Origin: return {box.x * width / box.width, box.y * height / box.height, width, height};
    case Anchor::Centre: return {-width / 2, -height / 2, width, height};
    case Anchor::Bottom: return {-width / 2, -height, width, height};
    case Anchor::Corner: break;
    }
    return {0, 0, width, height};
}

void Bitmap::setWidth(double width) {
    // A plain picture is scaled as a whole. A sliced one only gets a new fitted size, which leaves
    // its borders unscaled.
    if (middle().isEmpty())
        DisplayObject::setWidth(width);
    else
        fittedWidth = width;
}

void Bitmap::setHeight(double height) {
    if (middle().isEmpty())
        DisplayObject::setHeight(height);
    else
        fittedHeight = height;
}

void Bitmap::preload() const {
    if (picture)
        stage().ports.renderer.prepare(picture);
}

void Bitmap::drawContent(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const {
    if (picture)
        drawSliced(renderer, picture, middle(), localBounds(), matrix, color);
}

bool Bitmap::covers(Point local) const {
    const Rect area = localBounds();
    // Without a picture the area is empty and contains nothing, so the code below has a picture to
    // ask.
    if (!area.contains(local))
        return false;
    return !hitsByShape || !middle().isEmpty() ||
           picture->covers({(local.x - area.x) * picture->width() / area.width,
                            (local.y - area.y) * picture->height() / area.height});
}

} // namespace vumo
