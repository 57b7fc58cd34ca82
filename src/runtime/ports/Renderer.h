#pragma once

#include "runtime/Color.h"
#include "runtime/Geometry.h"

#include <memory>
#include <span>

namespace vumo {

class Picture;
struct TextLayout;

/// A corner of a drawn quadrilateral: where it lies on the stage, and where in the picture, from 0 to 1.
struct Vertex {
    Point position;
    Point texture;
};

/// Draws in stage coordinates, back to front.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws pieces of a picture. Every four vertices go once around a quadrilateral.
    virtual void drawQuads(const std::shared_ptr<Picture>& picture, std::span<const Vertex> quads,
                           const ColorTransform& color) = 0;
    virtual void drawText(const TextLayout& text, const Matrix& matrix, const ColorTransform& color) = 0;

    /// Confines drawing to a rectangle, within any earlier one, until the matching popClip.
    virtual void pushClip(const Rect& area) = 0;
    virtual void popClip() = 0;

    /// What is drawn between beginMasked and beginMask shows only through what is drawn between beginMask and
    /// endMasked. Nothing outside `area` shows. Masks nest.
    virtual void beginMasked(const Rect& area) = 0;
    virtual void beginMask() = 0;
    virtual void endMasked() = 0;

    /// A hint that a picture will be drawn soon, so that it can be decoded without holding up a frame.
    virtual void prepare(const std::shared_ptr<Picture>& picture) = 0;
};

} // namespace vumo
