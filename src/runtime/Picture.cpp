/*
 * Gives access to a picture's pixels and answers whether a point of it can be touched. A library
 * picture decodes through its PictureFile, which its twins share along with the touch shape; a
 * picture made in code keeps its pixels itself. Whichever of readPixels and covers decodes first
 * also fills the shape.
 */
#include "runtime/Picture.h"

#include "runtime/Numbers.h"

#include <cmath>
#include <stdexcept>

namespace vumo {

namespace {

bool isSolid(const Pixels& pixels, const Rect& box, int x, int y) {
    // Glows and soft shadows are not part of what a finger can touch.
    constexpr int FAINT = 64;
    // Scales points to pixels: with 200 pixels across a box of 100 points, point 30 reads column
    // 60.
    const int column = toWhole(x * pixels.width / box.width);
    const int row = toWhole(y * pixels.height / box.height);
    return pixels.contains(column, row) && pixels.at(column, row).alpha > FAINT;
}

void makeShape(PictureFile& file, const Pixels& pixels) {
    // Rounded up so that a fractional last point gets a cell too: a width of 100.5 makes 101
    // columns. The lookup in covers must use the same row length.
    const int columns = toWhole(std::ceil(file.box.width));
    const int rows = toWhole(std::ceil(file.box.height));
    file.shape.reserve(static_cast<std::size_t>(columns) * rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            file.shape.push_back(isSolid(pixels, file.box, x, y));
}

} // namespace

Picture::Picture(std::shared_ptr<PictureFile> baked) : file(std::move(baked)) {}

Picture::Picture(Pixels pixels, double width, double height)
    : file(std::make_shared<PictureFile>()), content(std::move(pixels)) {
    file->box = {0, 0, width, height};
}

Pixels Picture::readPixels() const {
    if (!file->decode)
        return content;
    Pixels decoded = file->decode();
    std::call_once(file->shapeMade, [&] { makeShape(*file, decoded); });
    return decoded;
}

std::shared_ptr<Picture> Picture::clone() const {
    // The clone gets a PictureFile of its own with just the size: the name, the origin and the
    // nine-slice middle stay behind.
    return std::make_shared<Picture>(readPixels(), width(), height());
}

Pixels& Picture::edit() {
    if (file->decode)
        throw std::logic_error("the library picture " + name() + " is shared: draw into a clone");
    // Counted when the reference is handed out, so later changes through a kept reference do not
    // raise the revision.
    ++edits;
    return content;
}

bool Picture::covers(Point point) const {
    if (!Rect{0, 0, width(), height()}.contains(point))
        return false;
    const int x = toWhole(point.x);
    const int y = toWhole(point.y);
    if (!file->decode)
        return isSolid(content, file->box, x, y);
    // The decoded pixels are dropped once the shape is made, so a touch test does not keep them in
    // memory.
    std::call_once(file->shapeMade, [this] { makeShape(*file, file->decode()); });
    return file->shape[toWhole<std::size_t>(y * std::ceil(width()) + x)];
}

} // namespace vumo
