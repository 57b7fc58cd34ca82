/*
 * Draws a picture as a grid of quads. The function cut divides each axis into strips, and
 * drawSliced pairs every row with every column. A strip holds its place in the object's own
 * coordinates apart from the fractions of the picture it shows, so stretching and repeating change
 * only the places. All quads go to the renderer in one call.
 */
#include "runtime/display/Slices.h"

#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vumo {

namespace {

/// A strip along one axis: where it is drawn, and the part of the picture, from 0 to 1, that it shows.
struct Strip {
    double from, to;
    double sourceFrom, sourceTo;
};

/// One axis of a picture and of its stretching middle.
struct Axis {
    double length;
    double middleStart, middleLength;
    bool tiles;
};

std::vector<Strip> cut(const Axis& axis, double start, double length) {
    // Without a middle on this axis, the whole picture stretches along it as one strip.
    if (axis.middleLength <= 0)
        return {{start, start + length, 0, 1}};
    // Borders that do not fit shrink together.
    const double borders = axis.length - axis.middleLength;
    // With borders of 10 and 10 in a length of 10 this is 0.5: each border takes 5 and nothing is
    // left for the middle.
    const double squeeze = borders > length ? length / borders : 1;
    const double innerStart = start + axis.middleStart * squeeze;
    const double innerLength = length - borders * squeeze;
    const double sourceFrom = axis.middleStart / axis.length;
    const double sourceTo = (axis.middleStart + axis.middleLength) / axis.length;

    std::vector<Strip> strips{{start, innerStart, 0, sourceFrom}};
    // The count is rounded, so copies are stretched a little and never cut: a middle of 10 over an
    // inner length of 34 gives three copies of about 11.3. At least one strip remains, however
    // short the inner length is.
    const int tiles = axis.tiles ? std::max(1, toWhole(std::round(innerLength / axis.middleLength))) : 1;
    // Each strip starts exactly where the last one ended, and the ends are worked out from `i`
    // rather than summed, so no gaps open and no error builds up.
    for (int i = 1; i <= tiles; ++i)
        strips.push_back({strips.back().to, innerStart + innerLength * i / tiles, sourceFrom, sourceTo});
    strips.push_back({strips.back().to, start + length, sourceTo, 1});
    return strips;
}

} // namespace

void drawSliced(Renderer& renderer, const PicturePtr& picture, const Rect& middle, const Rect& area,
                const Matrix& matrix, const ColorTransform& color) {
    if (area.isEmpty())
        return;
    const PictureFile& facts = picture->facts();
    const auto columns = cut({facts.box.width, middle.x, middle.width, facts.tilesAcross}, area.x, area.width);
    const auto rows = cut({facts.box.height, middle.y, middle.height, facts.tilesDown}, area.y, area.height);
    std::vector<Vertex> quads;
    quads.reserve(4 * columns.size() * rows.size());
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            // The four corners go round the quad in order, and each goes through the matrix by
            // itself, so rotation and skew need nothing more.
            quads.push_back({matrix.apply(Point{column.from, row.from}), {column.sourceFrom, row.sourceFrom}});
            quads.push_back({matrix.apply(Point{column.to, row.from}), {column.sourceTo, row.sourceFrom}});
            quads.push_back({matrix.apply(Point{column.to, row.to}), {column.sourceTo, row.sourceTo}});
            quads.push_back({matrix.apply(Point{column.from, row.to}), {column.sourceFrom, row.sourceTo}});
        }
    }
    renderer.drawQuads(picture, quads, color);
}

} // namespace vumo
