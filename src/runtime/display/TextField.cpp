/*
 * Keeps styled text in a box and sets it smaller when it does not fit. Setters store their value
 * and then call changed(), which drops the cached layout and, with auto-sizing on, measures the
 * text at once and moves the box to suit. Otherwise layout() does the work when someone first
 * asks, through the typesetter of the stage, and drawing and measuring share its result.
 */
#include "runtime/display/TextField.h"

#include "runtime/Stage.h"
#include "runtime/display/Markup.h"
#include "runtime/ports/Renderer.h"

#include <algorithm>

namespace vumo {

namespace {

double shareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5 : 1;
}

} // namespace

TextField::TextField(Rect area, TextStyle look, Align verticalAlign)
    : box(area), textStyle(look), vertical(verticalAlign) {}

std::string TextField::text() const {
    std::string plain;
    for (const TextRun& run : parseMarkup(markup, textStyle))
        plain += run.text;
    return withoutPhraseEnds(plain);
}

void TextField::setText(std::string_view text) {
    setHtmlText(escapeMarkup(text));
}

void TextField::setHtmlText(std::string styled) {
    // Setting the same text again costs no new layout.
    if (styled == markup)
        return;
    markup = std::move(styled);
    changed();
}

void TextField::setTextColor(Color color) {
    if (color == textStyle.color)
        return;
    textStyle.color = color;
    changed();
}

void TextField::setWordWrap(bool wraps) {
    wordWrap = wraps;
    changed();
}

void TextField::setAutoSize(std::optional<Align> fixedEdge, double widest) {
    autoSize = fixedEdge;
    autoSizeWidest = widest;
    changed();
}

void TextField::setWidth(double width) {
    box.width = width;
    changed();
}

void TextField::setHeight(double height) {
    box.height = height;
    changed();
}

// Must run after the new value is stored, because it may lay out the text at once.
void TextField::changed() {
    cached.reset();
    if (!autoSize)
        return;
    box.height = textHeight();
    if (!wordWrap) {
        // Needs the old box width, so it comes before the assignment below. A centred box that
        // goes from 100 to 60 wide moves by 20, times scaleX because `x` is in the parent's
        // coordinates. The new width leaves the cached layout valid, since unwrapped, auto-sized
        // text does not depend on it.
        x += (box.width - textWidth()) * shareBefore(*autoSize) * scaleX;
        box.width = textWidth();
    }
}

std::shared_ptr<const TextLayout> TextField::typeset(double scale) const {
    std::vector<TextRun> runs = parseMarkup(markup, textStyle);
    // Runs carry sizes of their own, so scaling the style alone would not shrink them. The
    // wrapping width below is not scaled, so smaller text can fit more on a line; 0 is passed when
    // the field does not wrap.
    for (TextRun& run : runs)
        run.size *= scale;
    TextStyle scaled = textStyle;
    scaled.size *= scale;
    scaled.outline *= scale;
    scaled.letterSpacing *= scale;
    return stage().ports.typesetter.layout(runs, scaled, wordWrap ? box.width : 0);
}

const TextLayout& TextField::layout() const {
    if (cached)
        return *cached;
    // The air above the first line and below the last may stick out of the box.
    const double air = (textStyle.lineHeight - 1) * textStyle.size;
    // A box that follows its text takes any height, and as much width as it may.
    const double room = autoSize ? autoSizeWidest : box.width;
    const auto fits = [&] {
        return cached->width <= room + 0.5 && (autoSize || cached->height - air <= box.height + 0.5);
    };
    constexpr double SMALLEST = 0.4, SHRINK_STEP = 0.05;
    cached = typeset(1);
    // Every try is a complete new layout, starting at 0.95 of the size. If even the last one does
    // not fit, it is kept and overflows.
    for (double scale = 1 - SHRINK_STEP; !fits() && scale > SMALLEST; scale -= SHRINK_STEP)
        cached = typeset(scale);
    return *cached;
}

void TextField::drawContent(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const {
    if (markup.empty())
        return;
    const Rect where = textBounds();
    renderer.drawText(layout(), matrix * Matrix{1, 0, 0, 1, where.x, where.y}, color);
}

Rect TextField::textBounds() const {
    const TextLayout& set = layout();
    // The slack is shared out by alignment: text 60 wide, centred in a box of 100, starts 20 in.
    // Text larger than the box makes the slack negative, and centred text then sticks out equally
    // at both ends.
    return {box.x + (box.width - set.width) * shareBefore(textStyle.align),
            box.y + (box.height - set.height) * shareBefore(vertical), set.width, set.height};
}

DisplayObject* TextField::pickContent(Point local, Point onStage) {
    return hasListeners() ? DisplayObject::pickContent(local, onStage) : nullptr;
}

} // namespace vumo
