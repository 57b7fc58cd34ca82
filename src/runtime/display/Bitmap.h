#pragma once

#include "runtime/Picture.h"
#include "runtime/display/DisplayObject.h"

#include <optional>

namespace vumo {

/// Shows a picture, or nothing. A nine-slice picture keeps its borders when the bitmap's size is set.
class Bitmap : public DisplayObject {
public:
    /// Which point of the picture lies at the bitmap's position.
    enum class Anchor { Corner, Origin, Centre, Bottom };

    explicit Bitmap(PicturePtr shown = nullptr, Anchor anchoredAt = Anchor::Corner)
        : picture(std::move(shown)), anchor(anchoredAt) {}

    PicturePtr picture;
    Anchor anchor;
    /// False makes the whole rectangle touchable, transparent parts included.
    bool hitsByShape = false;
    /// The size that the picture is fitted to, whatever its own.
    std::optional<double> fittedWidth;
    std::optional<double> fittedHeight;
    /// Slices the picture around this rectangle, counted from its corner, in place of the picture's own middle.
    Rect scale9Grid;

    Rect localBounds() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    void preload() const override;

protected:
    void drawContent(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const override;
    bool covers(Point local) const override;

private:
    Rect middle() const;
};

} // namespace vumo
