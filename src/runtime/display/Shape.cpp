/*
 * Draws plain, rounded and outlined boxes by painting one small picture for a style and slicing it
 * over the box. drawContent asks the stage's library for that picture on the first draw and then
 * keeps it in `corners`. The key is made from the style alone and the size of the box never enters
 * it, so resizing a shape needs no new picture.
 */
#include "runtime/display/Shape.h"

#include "runtime/Numbers.h"
#include "runtime/Stage.h"
#include "runtime/display/Slices.h"
#include "runtime/library/Library.h"

#include <algorithm>
#include <cmath>

namespace vumo {

namespace {

constexpr int DENSITY = 2;
constexpr int MIDDLE = 2;

// One unit more than the curve or the outline needs, so that the part which stretches holds
// straight edges only.
int borderOf(const ShapeStyle& style) {
    return toWhole(std::ceil(std::max(style.radius, style.outline))) + 1;
}

/// The smallest shape of a style, from which any larger one is sliced.
PicturePtr paintCorners(const ShapeStyle& style) {
    const int side = 2 * borderOf(style) + MIDDLE;
    Pixels pixels(side * DENSITY, side * DENSITY);
    const auto beyondCore = [&](int pixel) {
        // How far a pixel's centre lies beyond the straight core along one axis, in units and not
        // pixels. With radius 8 and outline 2 the side is 20, so pixel 0 is at 0.25, which is 9.75
        // from the middle and 7.75 beyond the core.
        return std::abs((pixel + 0.5) / DENSITY - side / 2.0) - (side / 2.0 - style.radius);
    };
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const double dx = beyondCore(x), dy = beyondCore(y);
            // The distance inwards from the edge, negative outside. It is measured round the
            // corner's centre only where both axes are beyond the core, and from the nearer
            // straight edge elsewhere.
            const double depth = style.radius - (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy));
            // Fades over one pixel centred on the edge, which smooths the curve.
            const auto coverage = [depth](double inset) { return std::clamp((depth - inset) * DENSITY + .5, 0., 1.); };
            const double fill = coverage(style.outline) * style.fill.alpha;
            const double line = (coverage(0) - coverage(style.outline)) * style.outlineColor.alpha;
            // The outline's part in the mixed colour; the test avoids dividing zero by zero where
            // nothing is drawn.
            const double share = fill + line > 0 ? line / (fill + line) : 0;
            const auto mix = [&](std::uint8_t Color::*channel) {
                return toWhole<std::uint8_t>(std::lerp(style.fill.*channel, style.outlineColor.*channel, share));
            };
            pixels.at(x, y) = {mix(&Color::red), mix(&Color::green), mix(&Color::blue),
                               toWhole<std::uint8_t>(fill + line)};
        }
    }
    return std::make_shared<Picture>(std::move(pixels), side, side);
}

std::string keyOf(const ShapeStyle& style) {
    std::string key = std::to_string(style.radius) + " " + std::to_string(style.outline);
    for (const Color& color : {style.fill, style.outlineColor})
        for (const int channel : {color.red, color.green, color.blue, color.alpha})
            key += " " + std::to_string(channel);
    return key;
}

} // namespace

void Shape::setWidth(double width) {
    // The left edge scales along, so the origin keeps its relative place: a box from -50 that is
    // 100 wide starts at -100 once it is 200 wide. A box without width has no ratio to keep.
    box.x = box.width > 0 ? box.x * width / box.width : box.x;
    box.width = width;
}

void Shape::setHeight(double height) {
    box.y = box.height > 0 ? box.y * height / box.height : box.y;
    box.height = height;
}

void Shape::drawContent(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const {
    if (style.fill.alpha == 0 && style.outline == 0)
        return;
    if (!corners)
        corners = stage().library().sharedPicture(keyOf(style), [this] { return paintCorners(style); });
    const double border = borderOf(style);
    const bool isPlain = style.radius == 0 && style.outline == 0;
    // An empty middle makes the slicer draw the whole picture as a single quad, which is enough
    // for one flat colour.
    drawSliced(renderer, corners, isPlain ? Rect{} : Rect{border, border, MIDDLE, MIDDLE}, box, matrix, color);
}

} // namespace vumo
