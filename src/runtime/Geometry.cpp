/*
 * Rectangle and affine-map arithmetic for placing, bounding and hit-testing. The maps compose
 * right to left, and a rectangle's image is again reported as an upright rectangle.
 */
#include "runtime/Geometry.h"

#include <algorithm>

namespace vumo {

// An empty rectangle adds nothing, wherever it lies, so a union can be gathered starting from a
// default Rect.
Rect Rect::united(const Rect& other) const {
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that do not meet give a size of zero rather than a negative one.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    // The mapped edges leave the corner as two vectors, and their negative parts move the result
    // left or up. A quarter turn (a 0, b 1, c -1, d 0) of {0, 0, 10, 20} gives {-20, 0, 20, 10}.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            corner.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    constexpr double FAR_AWAY = 1e9;
    const double det = a * d - b * c;
    // Only an exact zero is caught, to avoid the division; a nearly flat map still inverts, to
    // very large numbers.
    if (det == 0)
        return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace vumo
