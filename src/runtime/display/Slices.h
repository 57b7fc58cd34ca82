#pragma once

#include "runtime/Picture.h"
#include "runtime/ports/Renderer.h"

namespace vumo {

/// Draws a picture over `area`. With a `middle` it is a nine-slice: only that part stretches, or repeats.
void drawSliced(Renderer& renderer, const PicturePtr& picture, const Rect& middle, const Rect& area,
                const Matrix& matrix, const ColorTransform& color);

} // namespace vumo
