/*
 * Turns a leaf element into a function that builds a new display object on each call. readLeaf
 * picks the reader by tag; the reader takes and checks the attributes at once, so that mistakes
 * are reported with their place in the XML, and the returned function carries copies of the
 * results. The element is not needed afterwards, but a picture's function refers to the library,
 * which must outlive it.
 */
#include "runtime/library/Leaves.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"

#include <algorithm>

namespace vumo {

namespace {

// The words must stand in the order of the enumerators, as a choice counts by its position in the
// list.
Bitmap::Anchor takeAnchor(XmlElement& element, Bitmap::Anchor otherwise) {
    return element.takeChoice("anchor", {"corner", "origin", "center", "bottom"}, otherwise);
}

// Places the box around the object's own origin: 100 by 40 starts at -50, -20 for Centre, at -50,
// -40 for Bottom, and at 0, 0 for the other anchors.
Rect anchoredBox(Bitmap::Anchor anchor, double width, double height) {
    if (anchor == Bitmap::Anchor::Centre || anchor == Bitmap::Anchor::Bottom)
        return {-width / 2, anchor == Bitmap::Anchor::Centre ? -height / 2 : -height, width, height};
    return {0, 0, width, height};
}

LeafMaker readPicture(XmlElement& element, Library& library, std::string& picture) {
    const auto source = element.take("src");
    // The name is checked now, but the picture is fetched only when an instance is made, so the
    // returned function alone keeps no picture in memory. Without src, the bitmap is made with a
    // null picture.
    if (source && !library.hasPicture(*source))
        element.fail("the library has no picture \"" + *source + "\"");
    picture = source.value_or("");
    const auto anchor = takeAnchor(element, Bitmap::Anchor::Origin);
    const auto width = element.takeNumber("width");
    const auto height = element.takeNumber("height");
    const bool hitsByShape = element.takeChoice("hit", {"box", "shape"}, true);
    return [=, &library] {
        auto bitmap = std::make_shared<Bitmap>(source ? library.picture(*source) : nullptr, anchor);
        bitmap->fittedWidth = width;
        bitmap->fittedHeight = height;
        bitmap->hitsByShape = hitsByShape;
        return bitmap;
    };
}

LeafMaker readText(XmlElement& element) {
    const auto anchor = takeAnchor(element, Bitmap::Anchor::Corner);
    const Align usualAlign = anchor == Bitmap::Anchor::Corner ? Align::Start : Align::Centre;
    TextStyle style;
    style.font = element.takeChoice("font", {"body", "number", "head", "shout"}, style.font);
    style.size = element.takeNumber("size").value_or(style.size);
    style.color = element.takeColor("color", style.color);
    style.outline = element.takeNumber("outline").value_or(0);
    style.outlineColor = element.takeColor("outlineColor", style.outlineColor);
    style.shadow = element.takeNumber("shadow").value_or(0);
    style.lineHeight = element.takeNumber("lineHeight").value_or(style.lineHeight);
    style.letterSpacing = element.takeNumber("letterSpacing").value_or(0);
    style.align = element.takeChoice("align", {"left", "center", "right"}, usualAlign);
    const Align vertical = element.takeChoice("valign", {"top", "middle", "bottom"}, usualAlign);
    const bool wraps = element.takeFlag("wrap", false);
    const std::string markup = element.innerMarkup();

    // Counts only explicit breaks. Lines that come from wrapping are not known here, so a text
    // that wraps needs a height of its own to allow for them. Two lines of size 20 with line
    // height 1.5 give 60.
    double lines = 1;
    for (std::size_t at = 0; (at = markup.find("<br", at)) != std::string::npos; ++at)
        ++lines;
    const double height = element.takeNumber("height").value_or(lines * style.size * style.lineHeight);
    const Rect box = anchoredBox(anchor, element.number(element.takeRequired("width")), height);
    return [=] {
        auto field = std::make_shared<TextField>(box, style, vertical);
        field->setWordWrap(wraps);
        field->setHtmlText(markup);
        return field;
    };
}

LeafMaker readRect(XmlElement& element) {
    const double width = element.number(element.takeRequired("width"));
    const double height = element.number(element.takeRequired("height"));
    const Rect box = anchoredBox(takeAnchor(element, Bitmap::Anchor::Corner), width, height);
    ShapeStyle style;
    style.fill = element.takeColor("fill", style.fill);
    // Keeps the radius within half the shorter side: 100 by 20 with radius 30 gets 10.
    style.radius = std::min({element.takeNumber("radius").value_or(0), width / 2, height / 2});
    style.outline = element.takeNumber("outline").value_or(0);
    style.outlineColor = element.takeColor("outlineColor", style.outlineColor);
    return [=] { return std::make_shared<Shape>(box, style); };
}

} // namespace

LeafMaker readLeaf(XmlElement& element, Library& library, std::string& picture) {
    if (element.tag() == "picture")
        return readPicture(element, library, picture);
    if (element.tag() == "text")
        return readText(element);
    if (element.tag() == "rect")
        return readRect(element);
    // A point is an empty Container and takes no attributes here.
    if (element.tag() == "point")
        return [] { return std::make_shared<Container>(); };
    element.fail("there is no such element");
}

} // namespace vumo
