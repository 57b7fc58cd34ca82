/*
 * Loads XML files and presents their elements as sets of attributes whose {expressions} are
 * already worked out. A reader takes the attributes it knows, each take removing one, so that
 * expectNothingLeft can refuse the rest once all takes are done. Definitions keep their raw text
 * until with supplies the arguments. An XmlElement points to its XmlFile to name the place of a
 * fault, so the file must outlive it and not move.
 */
#include "runtime/library/XmlElement.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vumo {

XmlFile::XmlFile(std::string filePath) : path(std::move(filePath)) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    const std::string text = (std::ostringstream() << file.rdbuf()).str();
    // Line ends are collected before parsing, since a parse error already needs them to turn its
    // offset into a line.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1))
        lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed)
        throw std::runtime_error(where(parsed.offset) + ": " + parsed.description());
}

std::string XmlFile::where(std::ptrdiff_t offset) const {
    return path + ":" + std::to_string(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
}

XmlElement::XmlElement(const XmlFile& source, pugi::xml_node element, Variables inForce)
    : file(&source), node(element), known(std::move(inForce)) {
    for (const pugi::xml_attribute attribute : node.attributes())
        if (!attributes.emplace(attribute.name(), expand(attribute.value())).second)
            fail(std::string("\"") + attribute.name() + "\" is given twice");
}

// Keeps the values raw because the parameters are not known yet, and expanding an expression that
// uses one would fail.
XmlElement XmlElement::definition(const XmlFile& source, pugi::xml_node element) {
    XmlElement unexpanded(source, element);
    for (const pugi::xml_attribute attribute : element.attributes())
        unexpanded.attributes.emplace(attribute.name(), attribute.value());
    return unexpanded;
}

// Starts again from the node, so nothing taken from or inherited by the definition carries over.
// The name belongs to the definition itself and would otherwise stay behind as a leftover.
XmlElement XmlElement::with(const Variables& arguments) const {
    XmlElement expanded(*file, node, arguments);
    expanded.take("name");
    return expanded;
}

// Gives the attributes of the params child, unexpanded. Without that child pugixml returns a null
// node, and the result is empty.
Variables XmlElement::parameters() const {
    return definition(*file, node.child("params")).attributes;
}

bool XmlElement::hasSlot() const {
    return !node.find_node([](pugi::xml_node inner) { return inner.name() == std::string_view("slot"); }).empty();
}

void XmlElement::fail(const std::string& message) const {
    throw std::runtime_error(where() + ": <" + node.name() + ">: " + message);
}

std::string XmlElement::expand(std::string_view text) const {
    try {
        return substitute(text, known);
    } catch (const std::invalid_argument& fault) {
        fail(fault.what());
    }
}

double XmlElement::number(std::string_view text) const {
    try {
        return parseNumber(text);
    } catch (const std::invalid_argument& fault) {
        fail(fault.what());
    }
}

std::vector<XmlElement> XmlElement::children(const Variables& inForce) const {
    std::vector<XmlElement> elements;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // Attributes are expanded before the condition is seen, so a bad expression fails even in
        // a child that would be left out. A condition of {N==2} becomes 1, which keeps the child,
        // or 0, which drops it.
        XmlElement element(*file, child, inForce);
        const std::string condition = element.take("if").value_or("true");
        if (!condition.empty() && condition != "0" && condition != "false")
            elements.push_back(std::move(element));
    }
    return elements;
}

// Line breaks and indentation in the XML vanish without leaving a space, so words on two lines run
// together unless the first line ends in one. Variables go in last, which spares the spaces and
// breaks in their values.
std::string XmlElement::innerMarkup() const {
    std::ostringstream printed;
    for (const pugi::xml_node child : node.children())
        if (child.name() != std::string_view("key"))
            child.print(printed, "", pugi::format_raw);
    std::string markup;
    for (const std::string& line : splitWords(printed.str(), "\n"))
        markup += line.substr(std::min(line.size(), line.find_first_not_of(' ')));
    return expand(markup);
}

// insert leaves existing names alone, so the element's own attributes win over inherited ones.
void XmlElement::inherit(const XmlElement& other) {
    attributes.insert(other.attributes.begin(), other.attributes.end());
}

std::optional<std::string> XmlElement::take(std::string_view name) {
    const auto found = attributes.find(name);
    if (found == attributes.end())
        return std::nullopt;
    return std::move(attributes.extract(found).mapped());
}

std::string XmlElement::takeRequired(std::string_view name) {
    if (!has(name))
        fail("\"" + std::string(name) + "\" is missing");
    return *take(name);
}

std::optional<double> XmlElement::takeNumber(std::string_view name) {
    return has(name) ? std::optional(number(takeRequired(name))) : std::nullopt;
}

bool XmlElement::takeFlag(std::string_view name, bool otherwise) {
    return takeChoice(name, {"false", "true"}, otherwise);
}

Color XmlElement::takeColor(std::string_view name, Color otherwise) {
    const auto text = take(name);
    const auto color = text ? Color::parse(*text) : otherwise;
    // color is empty only when text was given and did not parse, so text has a value here.
    if (!color)
        fail("\"" + *text + "\" is not a colour");
    return *color;
}

std::optional<Rect> XmlElement::takeRect(std::string_view name) {
    if (!has(name))
        return std::nullopt;
    const auto words = splitWords(takeRequired(name));
    if (words.size() != 4)
        fail("\"" + std::string(name) + "\" takes x, y, width and height");
    return Rect{number(words[0]), number(words[1]), number(words[2]), number(words[3])};
}

int XmlElement::indexAmong(const std::string& value, std::initializer_list<std::string_view> choices) const {
    const auto found = std::ranges::find(choices, value);
    if (found != choices.end())
        return static_cast<int>(found - choices.begin());
    std::string message = "\"" + value + "\" is none of:";
    for (const std::string_view choice : choices)
        message.append(" ").append(choice);
    fail(message);
}

void XmlElement::expectNothingLeft() const {
    if (!attributes.empty())
        fail("\"" + attributes.begin()->first + "\" means nothing here");
}

// A run of separators counts as one, so no word is empty. For the last word find_first_of gives
// npos, and substr cuts the huge count down to what is left.
std::vector<std::string> splitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (std::size_t start = 0; (start = text.find_first_not_of(separators, start)) != std::string_view::npos;)
        start += words.emplace_back(text.substr(start, text.find_first_of(separators, start) - start)).size();
    return words;
}

} // namespace vumo
