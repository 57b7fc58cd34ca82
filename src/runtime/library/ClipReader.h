#pragma once

#include "runtime/library/Animator.h"

#include <list>

namespace vumo {

class Library;

/// Reads the XML under assets/clips/ into blueprints. docs/clips.md describes the format with examples; in short:
///
///     <library>   <clip name>, <motion name> of <key>s, <style name> of attributes
///     <clip>      <params>, <label>, <action>, and children
///     children    <picture>, <text>, <rect>, <point>, <group>, <clip>; each may hold <key>s and <animate>
///     templates   <clip of>, <use of>, <slot>, <repeat>, if="…" and {expressions}
class ClipReader {
public:
    ClipReader(const std::string& directory, Library& pictures);

    Blueprint read(const std::string& name);
    std::vector<std::string> names() const;

private:
    using Definitions = std::map<std::string, XmlElement>;

    /// Where the children being read belong.
    struct Context {
        Blueprint& clip;
        Blueprint& holder;
        FrameSpan span;
        /// The user of the template being read, whose children fill its <slot>, and that user's own context.
        const XmlElement* slotContent = nullptr;
        const Context* slotContext = nullptr;
        int depth = 0;
    };

    void addFile(const std::string& path);
    static const XmlElement& lookUp(const Definitions& definitions, const std::string& name, const XmlElement& user);
    static Variables takeArguments(const XmlElement& definition, XmlElement& user);

    void readClip(XmlElement& element, Blueprint& clip, const Context& outer);
    void readChildren(std::vector<XmlElement> elements, const Context& context);
    void readRepeat(XmlElement& element, const Context& context);
    Blueprint readObject(XmlElement& element, const Context& context);
    void readAnimation(XmlElement& element, Blueprint& object, FrameSpan span) const;

    Library& library;
    std::list<XmlFile> files;
    Definitions clips;
    Definitions motions;
    Definitions styles;
};

} // namespace vumo
