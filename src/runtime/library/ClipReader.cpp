/*
 * Collects clips, motions and styles from the XML files of a directory and builds the Blueprint
 * tree of a clip on request. The constructor only files the definitions by kind and name; read()
 * expands one clip through readClip, readChildren and readObject, which call each other for nested
 * content. Readers take attributes off an element as they use them, and expectNothingLeft comes
 * last, so anything understood must be taken before it. The Context passed down says which clip
 * gets labels and actions, which holder gets children, how frames are counted and what fills a
 * slot.
 */
#include "runtime/library/ClipReader.h"

#include "runtime/Numbers.h"
#include "runtime/library/Leaves.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace vumo {

namespace {

// Limits both the chain of templates behind one clip and the depth of nesting, so a clip that
// contains itself ends in an error and not in endless recursion.
constexpr int DEEPEST_TEMPLATE = 32;

bool isAnimation(const XmlElement& element) {
    return element.tag() == "key" || element.tag() == "animate";
}

void readActions(XmlElement& element, Blueprint& clip, FrameSpan span) {
    // Must keep the order of FrameAction::Verb, because the position found here is cast to it.
    constexpr std::string_view VERBS[] = {"stop", "play", "show", "hide", "remove", "goto", "call"};
    const auto commands = splitWords(element.takeRequired("do"), ";");
    for (const std::string& frame : splitWords(element.takeRequired("at"), ", ")) {
        for (const std::string& command : commands) {
            auto words = splitWords(command);
            // Noted before the resize, which would cut off the surplus words. The resize also pads
            // short commands with empty strings, so that the subject and argument can always be
            // read.
            const bool tooLong = words.size() > 3;
            words.resize(3);
            const auto verb = std::ranges::find(VERBS, words[0]);
            if (verb == std::end(VERBS) || tooLong)
                element.fail("there is no action \"" + command + "\"");
            // Each command is added for each frame: "stop; show door" at "3, 7" makes four
            // actions, the two of frame 3 first.
            clip.actions.push_back(
                {span.frameOf(element, frame), static_cast<FrameAction::Verb>(verb - VERBS), words[1], words[2]});
        }
    }
}

void readLabel(XmlElement& element, Blueprint& clip, FrameSpan span) {
    const FrameLabel label{element.takeRequired("name"), span.frameOf(element, element.takeRequired("at"))};
    // Keeps the labels sorted by frame, and those of one frame in the order they are read.
    clip.labels.insert(std::ranges::upper_bound(clip.labels, label.frame, {}, &FrameLabel::frame), label);
}

void readShownFrames(XmlElement& element, Blueprint& object, FrameSpan span) {
    if (const auto ranges = element.take("show")) {
        // One entry for each frame of the clip, all false to begin with. In a clip of 5 frames,
        // "2-3, 5" shows frames 2, 3 and 5. rangeOf admits only frames that exist, so the index
        // stays inside.
        object.shown.resize(span.frames);
        for (const std::string& range : splitWords(*ranges, ", "))
            for (auto [frame, last] = span.rangeOf(element, range); frame <= last; ++frame)
                object.shown[frame - 1] = true;
    }
    // "restart" is taken only from a clip; on anything else it stays behind for the check for
    // leftovers.
    object.restartsWhenShown = object.kind == Blueprint::Kind::Clip && element.takeFlag("restart", false);
}

void readCommonAttributes(XmlElement& element, Blueprint& object) {
    object.placement = takePlacement(element);
    object.tint = element.takeColor("tint", object.tint);
    object.visible = element.takeFlag("visible", true);
    object.mask = element.take("mask").value_or("");
    enum class Touch { None, Parts, Whole };
    // The words stand in the order of the values of Touch.
    const Touch touch = element.takeChoice("touch", {"false", "true", "whole"}, Touch::Parts);
    object.touchable = touch != Touch::None;
    object.touchedAsOne = touch == Touch::Whole;
    // Relies on `kind` being set by the caller. A leaf's "hit" and "crop" are left untaken.
    if (object.kind != Blueprint::Kind::Leaf) {
        object.hitBox = element.takeRect("hit").value_or(Rect{});
        object.crop = element.takeRect("crop");
    }
}

} // namespace

ClipReader::ClipReader(const std::string& directory, Library& pictures) : library(pictures) {
    // Sorts the paths, so the order of reading, and with it which of two equal names counts as the
    // first, does not hang on how the file system lists them.
    std::set<std::string> paths;
    // With an error code given, a directory that cannot be opened yields no entries instead of an
    // exception, and the library is simply empty.
    std::error_code noClipsYet;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory, noClipsYet))
        if (entry.path().extension() == ".xml")
            paths.insert(entry.path().string());
    for (const std::string& path : paths)
        addFile(path);
}

void ClipReader::addFile(const std::string& path) {
    const XmlFile& file = files.emplace_back(path);
    for (const pugi::xml_node node : file.root().children()) {
        XmlElement element = XmlElement::definition(file, node);
        Definitions* kind = element.tag() == "clip"     ? &clips
                            : element.tag() == "motion" ? &motions
                            : element.tag() == "style"  ? &styles
                                                        : nullptr;
        if (!kind)
            element.fail("a library holds clips, motions and styles only");
        const std::string name = element.takeRequired("name");
        // Each kind has its own map, so a clip and a style may share a name. Within a kind,
        // emplace keeps the first definition, whose place the error names.
        if (const auto [known, isNew] = kind->emplace(name, element); !isNew)
            element.fail("\"" + name + "\" is also defined at " + known->second.where());
    }
}

// Gives the clips that no "of" attribute in any file refers to. A clip used as a template is left
// out, even if it could stand alone.
std::vector<std::string> ClipReader::names() const {
    std::set<std::string> templates;
    for (const XmlFile& file : files)
        for (const pugi::xpath_node& use : file.root().select_nodes("//@of"))
            templates.insert(use.attribute().value());
    std::vector<std::string> whole;
    for (const auto& [name, definition] : clips)
        if (!templates.contains(name))
            whole.push_back(name);
    return whole;
}

const XmlElement& ClipReader::lookUp(const Definitions& definitions, const std::string& name, const XmlElement& user) {
    const auto found = definitions.find(name);
    if (found == definitions.end())
        user.fail("\"" + name + "\" is not defined");
    return found->second;
}

Variables ClipReader::takeArguments(const XmlElement& definition, XmlElement& user) {
    Variables arguments = definition.parameters();
    // Starts from the defaults and lets the user's attributes replace them. Only declared names
    // are taken; others stay on the user's element.
    for (auto& [name, value] : arguments)
        value = user.take(name).value_or(value);
    return arguments;
}

Blueprint ClipReader::read(const std::string& name) {
    const auto found = clips.find(name);
    if (found == clips.end())
        throw std::runtime_error("the library has no clip \"" + name + "\"");
    // Nobody passes arguments to a clip that is read by name, so its parameters take their
    // defaults.
    XmlElement element = found->second.with(found->second.parameters());
    Blueprint clip;
    clip.origin = element.where() + ": clip \"" + name + "\"";
    // Comes before the common attributes, because it merges those of the templates into the
    // element.
    readClip(element, clip, {clip, clip, {}});
    readCommonAttributes(element, clip);
    element.expectNothingLeft();
    return clip;
}

// Follows "of" from template to template and reads the children of the last one. If A is of B and
// B is of C, the chain is A, B, C: C's slots take B's children, and slots among those take A's.
void ClipReader::readClip(XmlElement& element, Blueprint& clip, const Context& outer) {
    // A clip may be an instance of a template that is itself an instance of another.
    std::vector<XmlElement> chain{element};
    while (const auto base = chain.back().take("of")) {
        if (chain.size() > DEEPEST_TEMPLATE)
            element.fail("a clip contains itself");
        const XmlElement& definition = lookUp(clips, *base, element);
        // Arguments come from the link that names the template, not from the first clip, so each
        // template passes its own on to the next.
        const Variables arguments = takeArguments(definition, chain.back());
        chain.push_back(definition.with(arguments));
    }
    // The copy in the chain has had its "of" and arguments taken off, so the element no longer
    // carries them into the check for leftovers.
    element = chain.front();
    for (const XmlElement& base : chain)
        element.inherit(base);
    // Read after the merging, so that a template can supply the number of frames.
    clip.frames = toWhole(element.takeNumber("frames").value_or(1));
    if (clip.frames < 1)
        element.fail("a clip has one frame at least");
    clip.playing = element.takeFlag("playing", true);

    // Contexts point at one another, and a list never moves its entries as it grows, which a
    // vector could. The chain is a vector, but it is complete by now, so pointers into it hold
    // too. Every context counts frames from this clip's own first frame.
    std::list<Context> contexts{{clip, clip, {clip.frames}, outer.slotContent, outer.slotContext, outer.depth + 1}};
    for (std::size_t i = 1; i < chain.size(); ++i)
        contexts.push_back({clip, clip, {clip.frames}, &chain[i - 1], &contexts.back(), outer.depth + 1});
    readChildren(chain.back().children(), contexts.back());
    // What a template has no slot for goes on top of it.
    auto context = contexts.rbegin();
    // Walks from the innermost template outwards. `context` steps along with `i`, so the children
    // of chain[i - 1] are read in the context made for that same link.
    for (std::size_t i = chain.size() - 1; i > 0; --i) {
        ++context;
        if (!chain[i].hasSlot())
            readChildren(chain[i - 1].children(), *context);
    }
}

void ClipReader::readChildren(std::vector<XmlElement> elements, const Context& context) {
    for (XmlElement& element : elements) {
        const std::string_view tag = element.tag();
        // Checked for each element, since a clip may come back to itself through a nested clip or
        // a "use" as well as through its own "of".
        if (context.depth > DEEPEST_TEMPLATE)
            element.fail("a clip contains itself");
        // These are read elsewhere: parameters with the definition, and animation by readAnimation
        // for the object they stand in. They also skip the check for leftovers below.
        if (tag == "params" || isAnimation(element))
            continue;
        if (tag == "label") {
            readLabel(element, context.clip, context.span);
        } else if (tag == "action") {
            readActions(element, context.clip, context.span);
        } else if (tag == "repeat") {
            readRepeat(element, context);
        } else if (tag == "use") {
            const XmlElement& definition = lookUp(clips, element.takeRequired("of"), element);
            // Unlike a nested clip, a "use" makes no object of its own: the definition's children
            // go straight into the current holder and count the current frames. The children of
            // the "use" itself become what fills the definition's slots.
            readChildren(definition.children(takeArguments(definition, element)),
                         {context.clip, context.holder, context.span, &element, &context, context.depth + 1});
        } else if (tag == "slot") {
            // A slot that nobody fills yields nothing. Its content lands where the slot stands,
            // but slots inside that content belong to whoever wrote it, so they look one context
            // further out; with the present one they would be filled with themselves.
            if (const Context* user = context.slotContext)
                readChildren(context.slotContent->children(), {context.clip, context.holder, context.span,
                                                               user->slotContent, user->slotContext, context.depth});
        } else {
            context.holder.children.push_back(readObject(element, context));
        }
        element.expectNothingLeft();
    }
}

void ClipReader::readRepeat(XmlElement& element, const Context& context) {
    const int count = toWhole(element.number(element.takeRequired("count")));
    const std::string counter = element.take("as").value_or("i");
    // Starts from the variables already in force, so an inner repeat still sees the counter of an
    // outer one unless it uses the same name.
    Variables variables = element.variables();
    // Counts from 1, so a count of 3 gives 1, 2 and 3, and a count of 0 gives no children. The
    // children are made anew on each pass, with the counter's value filled in.
    for (int i = 1; i <= count; ++i) {
        variables[counter] = std::to_string(i);
        readChildren(element.children(variables), context);
    }
}

Blueprint ClipReader::readObject(XmlElement& element, const Context& context) {
    Blueprint object;
    object.name = element.take("name").value_or("");
    object.origin = element.where() + ": clip \"" + object.name + "\"";
    // Styles are merged before the element is read as a clip, group or leaf, so what they supply
    // is there for all the readers below.
    for (const std::string& style : splitWords(element.take("style").value_or("")))
        element.inherit(lookUp(styles, style, element));

    if (element.tag() == "clip") {
        readClip(element, object, context);
    } else if (element.tag() == "group") {
        object.kind = Blueprint::Kind::Group;
        FrameSpan inner = context.span;
        // "11" makes the group's frame 1 the clip's frame 11, so the offset is 10 and a "5" inside
        // means frame 15. The start of a nested group is itself counted from the outer group's.
        if (const auto start = element.take("start"))
            inner.offset = context.span.frameOf(element, *start) - 1;
        // Children go into the group, but labels and actions still go to the enclosing clip, as a
        // group has no timeline of its own.
        readChildren(element.children(),
                     {context.clip, object, inner, context.slotContent, context.slotContext, context.depth});
    } else {
        object.kind = Blueprint::Kind::Leaf;
        object.makeLeaf = readLeaf(element, library, object.picture);
    }
    // The placement must be read before the animation, which takes it as the resting state that
    // dx, dy and motions build on. Frames here are those of the parent, not of the object's own
    // timeline.
    readCommonAttributes(element, object);
    readShownFrames(element, object, context.span);
    readAnimation(element, object, context.span);
    return object;
}

void ClipReader::readAnimation(XmlElement& element, Blueprint& object, FrameSpan span) const {
    Animator animator(object.placement, span);
    for (XmlElement& child : element.children()) {
        if (child.tag() == "key")
            animator.addKey(std::move(child));
        else if (child.tag() == "animate")
            animator.addArrays(std::move(child));
    }
    // Motions are split at semicolons, the first word being the name and the rest the timing:
    // "sway 1-40 every 20; blink" lays two motions over each other. An empty piece, as after a
    // last semicolon, is skipped.
    for (const std::string& use : splitWords(element.take("motion").value_or(""), ";"))
        if (const auto words = splitWords(use); !words.empty())
            animator.addMotion(element, lookUp(motions, words[0], element), {words.begin() + 1, words.end()});
    // Worked out last, when all keys and motions are in.
    object.tracks = animator.tracks();
}

} // namespace vumo
