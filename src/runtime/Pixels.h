#pragma once

#include "runtime/Color.h"

#include <vector>

namespace vumo {

/// An image in memory, row by row from the top, with straight alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Color> data;

    Pixels() = default;
    Pixels(int columns, int rows, Color fill = {0, 0, 0, 0})
        : width(columns), height(rows), data(static_cast<std::size_t>(columns) * rows, fill) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Color& at(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }

    /// Lays `stencil` on the image with its corner at (left, top), and paints where its red is below `limit`.
    void threshold(const Pixels& stencil, int left, int top, std::uint8_t limit, Color paint);
    /// The image as the bytes of a PNG file.
    std::vector<std::uint8_t> encodePng() const;
};

} // namespace vumo
