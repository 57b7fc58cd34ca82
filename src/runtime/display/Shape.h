#pragma once

#include "runtime/Picture.h"
#include "runtime/display/DisplayObject.h"

namespace vumo {

/// How a shape looks. The outline lies inside its box.
struct ShapeStyle {
    Color fill{255, 255, 255};
    double radius = 0;
    double outline = 0;
    Color outlineColor{0x3A, 0x24, 0x30};
};

/// A filled rectangle, with round corners if wanted. It takes touches even where it is wholly transparent.
class Shape : public DisplayObject {
public:
    explicit Shape(Rect area, ShapeStyle look = {}) : box(area), style(look) {}

    Rect box;

    Rect localBounds() const override { return box; }
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void drawContent(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const override;
    bool isRectangle() const override { return style.radius == 0; }

private:
    ShapeStyle style;
    mutable PicturePtr corners;
};

} // namespace vumo
