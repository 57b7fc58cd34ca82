#pragma once

#include "runtime/Color.h"
#include "runtime/Geometry.h"
#include "runtime/library/Expression.h"

#include <optional>
#include <pugixml.hpp>
#include <vector>

namespace vumo {

/// A parsed XML file that can tell on which line a node stands.
class XmlFile {
public:
    explicit XmlFile(std::string filePath);

    pugi::xml_node root() const { return document.document_element(); }
    /// "FILE:LINE"
    std::string where(std::ptrdiff_t offset) const;

private:
    std::string path;
    std::vector<std::ptrdiff_t> lineEnds;
    pugi::xml_document document;
};

/// An element with the variables in force at it. Attributes are taken out one by one, so that a misspelt one is
/// noticed by being left over. Every fault is reported with its file and line.
class XmlElement {
public:
    XmlElement(const XmlFile& source, pugi::xml_node element, Variables inForce);
    /// A top-level element, whose attributes are left unexpanded until `with` gives it its arguments.
    static XmlElement definition(const XmlFile& source, pugi::xml_node element);
    XmlElement with(const Variables& arguments) const;
    /// A definition's <params> with their defaults.
    Variables parameters() const;
    bool hasSlot() const;

    std::string_view tag() const { return node.name(); }
    std::string where() const { return file->where(node.offset_debug()); }
    [[noreturn]] void fail(const std::string& message) const;

    const Variables& variables() const { return known; }
    std::vector<XmlElement> children() const { return children(known); }
    std::vector<XmlElement> children(const Variables& inForce) const;
    /// What stands between the tags, with the indentation and line ends of the file taken out.
    std::string innerMarkup() const;

    bool has(std::string_view name) const { return attributes.contains(name); }
    /// Gives this element those attributes of `other` that it lacks.
    void inherit(const XmlElement& other);
    std::optional<std::string> take(std::string_view name);
    std::string takeRequired(std::string_view name);
    std::optional<double> takeNumber(std::string_view name);
    bool takeFlag(std::string_view name, bool otherwise);
    Color takeColor(std::string_view name, Color otherwise);
    std::optional<Rect> takeRect(std::string_view name);
    /// The position of the attribute's value among `choices`, as a Choice.
    template <class Choice>
    Choice takeChoice(std::string_view name, std::initializer_list<std::string_view> choices, Choice otherwise) {
        return has(name) ? static_cast<Choice>(indexAmong(takeRequired(name), choices)) : otherwise;
    }
    void expectNothingLeft() const;

    double number(std::string_view text) const;

private:
    XmlElement(const XmlFile& source, pugi::xml_node element) : file(&source), node(element) {}

    std::string expand(std::string_view text) const;
    int indexAmong(const std::string& value, std::initializer_list<std::string_view> choices) const;

    const XmlFile* file;
    pugi::xml_node node;
    Variables known;
    Variables attributes;
};

/// The pieces of a text between any of the separators, without the empty ones.
std::vector<std::string> splitWords(std::string_view text, std::string_view separators = " \n");

} // namespace vumo
