#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/ports/Typesetter.h"

#include <limits>
#include <optional>

namespace vumo {

/// Styled text in a box. Text that would overflow the box is set smaller. A field takes no touches unless something
/// listens to it, so a generous box never steals a neighbour's tap.
class TextField : public DisplayObject {
public:
    TextField(Rect area, TextStyle look, Align verticalAlign = Align::Start);

    /// The text without its markup and the marks where its phrases end, and with them (see Markup.h).
    std::string text() const;
    const std::string& htmlText() const { return markup; }
    void setText(std::string_view text);
    void setHtmlText(std::string styled);
    void setTextColor(Color color);
    const TextStyle& style() const { return textStyle; }

    void setWordWrap(bool wraps);
    bool wordWraps() const { return wordWrap; }
    /// Makes the box follow the text, by moving `x` so that the given edge stays where it is. A wrapping field keeps
    /// its width and follows in height. A line wider than `widest` is set smaller, so the box grows no further.
    void setAutoSize(std::optional<Align> fixedEdge, double widest = std::numeric_limits<double>::infinity());
    double textWidth() const { return layout().width; }
    double textHeight() const { return layout().height; }
    /// The text as it is set, smaller where it had to be.
    const TextLayout& layout() const;
    /// The part of the box that the text takes, as it is aligned in it.
    Rect textBounds() const;

    Rect localBounds() const override { return box; }
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void drawContent(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const override;
    DisplayObject* pickContent(Point local, Point onStage) override;

private:
    void changed();
    std::shared_ptr<const TextLayout> typeset(double scale) const;

    Rect box;
    TextStyle textStyle;
    Align vertical;
    std::string markup;
    bool wordWrap = false;
    std::optional<Align> autoSize;
    double autoSizeWidest = std::numeric_limits<double>::infinity();
    mutable std::shared_ptr<const TextLayout> cached;
};

} // namespace vumo
