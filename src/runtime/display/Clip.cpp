/*
 * Builds a clip's display tree from a blueprint and plays its timeline over it. Building records
 * each object beside its plan in a flat list, and entering a frame walks that list to set
 * properties and presence before it runs the frame's actions. The stage advances playing clips
 * once a frame; jumps go through sendTo, which notes the stage frame so that the clip is not
 * advanced again in it. A clip can also take over the children and state of a plain one and
 * replace it in the tree.
 */
#include "runtime/display/Clip.h"

#include "runtime/Stage.h"
#include "runtime/library/Blueprint.h"
#include "runtime/library/Library.h"
#include "runtime/ports/Renderer.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace vumo {

namespace {

/// Half a second: time enough for a picture to be decoded on another thread before a timeline shows it.
constexpr std::size_t LOOK_AHEAD = 12;

const Blueprint& emptyClip() {
    // Static because clips keep a pointer to their blueprint, which therefore has to outlive them.
    static const Blueprint empty{.origin = "a clip made in code"};
    return empty;
}

void shapeContainer(Container& container, const Blueprint& plan) {
    container.hitBox = plan.hitBox;
    container.crop = plan.crop;
    container.mouseChildren = plan.touchable && !plan.touchedAsOne;
}

void place(DisplayObject& object, const Blueprint& plan) {
    // The cast assigns only the Placement part of the object and leaves the rest alone.
    static_cast<Placement&>(object) = plan.placement;
    object.name = plan.name;
    object.tint = plan.tint;
    object.visible = plan.visible;
    object.mouseEnabled = plan.touchable;
}

int frameNamed(const Clip& clip, const std::string& numberOrLabel) {
    int frame = 0;
    const char* end = numberOrLabel.data() + numberOrLabel.size();
    // A number counts only if the whole string is one: "12" is frame 12, while "12b" is looked up
    // as a label and throws if there is none.
    return std::from_chars(numberOrLabel.data(), end, frame).ptr == end ? frame : clip.frameOf(numberOrLabel);
}

void perform(Clip& clip, const FrameAction& action) {
    using Verb = FrameAction::Verb;
    // The lookups are lambdas so that a child is searched for only by the verbs that need it; for
    // GoTo and Call the subject is not a child's name.
    const auto object = [&]() -> auto& {
        return action.subject.empty() ? clip : clip.child<DisplayObject>(action.subject);
    };
    const auto timeline = [&]() -> auto& {
        return action.subject.empty() ? clip : clip.child(action.subject);
    };
    // A label is looked up in the timeline being steered, which may be a child's and not this
    // clip's.
    const auto frame = [&] { return frameNamed(timeline(), action.argument); };
    switch (action.verb) {
    case Verb::Stop: return action.argument.empty() ? timeline().stop() : timeline().gotoAndStop(frame());
    case Verb::Play: return action.argument.empty() ? timeline().play() : timeline().gotoAndPlay(frame());
    case Verb::Show: object().visible = true; return;
    case Verb::Hide: object().visible = false; return;
    case Verb::Remove: return object().removeFromParent();
    case Verb::GoTo: {
        // The frame is in the subject here, and the clip goes on playing or standing as it was.
        const int target = frameNamed(clip, action.subject);
        return clip.isPlaying() ? clip.gotoAndPlay(target) : clip.gotoAndStop(target);
    }
    case Verb::Call:
        // Walks outwards so that every enclosing clip hears the hook. A listener may destroy the
        // holder it is called on; the weak handle then reads empty and the walk ends.
        for (Weak<Container> holder = &clip; holder; holder = holder ? holder->parent() : nullptr)
            if (const auto* listener = dynamic_cast<const Clip*>(holder.get()))
                listener->onHook.emit(action.subject, action.argument);
        return;
    }
}

/// A new clip's timelines, its inner clips' too, all begin at their first frame.
void gatherFirstFrame(const Blueprint& plan, std::vector<PicturePtr>& pictures) {
    for (const Blueprint& part : plan.children) {
        // Skips what is hidden or absent in the first frame together with everything inside it,
        // since none of that will be seen yet.
        if (!part.visible || (!part.shown.empty() && !part.shown.front()))
            continue;
        if (!part.picture.empty())
            pictures.push_back(stage().library().picture(part.picture));
        gatherFirstFrame(part, pictures);
    }
}

} // namespace

ClipSource::ClipSource(const std::string& libraryName) : blueprint(&stage().library().blueprint(libraryName)) {}

ClipSource::ClipSource() : blueprint(&emptyClip()) {}

Clip::Clip(ClipSource source) : blueprint(source.blueprint) {
    if (source.plain) {
        // The children exist already and their frame has been entered, so nothing is built and no
        // action runs here.
        takeOver(*source.plain);
        return;
    }
    place(*this, *blueprint);
    shapeContainer(*this, *blueprint);
    build(*this, *blueprint);
    // Play comes before the first frame is entered, so that a stop action in that frame has the
    // last word.
    if (blueprint->playing)
        play();
    enterFrame(1);
}

std::vector<PicturePtr> Clip::prepareFirstFrame(const ClipSource& source) {
    std::vector<PicturePtr> pictures;
    gatherFirstFrame(*source.blueprint, pictures);
    for (const PicturePtr& picture : pictures)
        stage().ports.renderer.prepare(picture);
    // The caller should hold on to these: a texture lives only as long as its picture is held.
    return pictures;
}

// Groups recurse with the same clip, so their members land in this clip's parts and follow its
// timeline. An inner clip builds and drives its own.
void Clip::build(Container& holder, const Blueprint& plan) {
    for (const Blueprint& part : plan.children) {
        std::shared_ptr<DisplayObject> object;
        if (part.kind == Blueprint::Kind::Clip) {
            // No place call here: the inner clip's constructor does that itself.
            object = std::make_shared<Clip>(ClipSource(part));
        } else if (part.kind == Blueprint::Kind::Group) {
            const auto group = std::make_shared<Container>();
            shapeContainer(*group, part);
            build(*group, part);
            place(*(object = group), part);
        } else {
            place(*(object = part.makeLeaf()), part);
        }
        // An object without a list of frames is there throughout. The others start absent, so that
        // entering frame 1 counts as their appearance and starts those that restart when shown.
        object->onTimeline = part.shown.empty();
        holder.addChild(object);
        parts.push_back({std::move(object), &part});
    }
    // Masks wait for a second pass because a mask may come later in the list than the object it
    // covers. The index matches the plan only because the holder was empty before.
    for (std::size_t i = 0; i < plan.children.size(); ++i) {
        if (const std::string& maskName = plan.children[i].mask; !maskName.empty()) {
            DisplayObject* shape = holder.find(maskName);
            if (!shape)
                failToFind(maskName);
            holder.children()[i]->setMask(shape);
        }
    }
}

void Clip::takeOver(Clip& plain) {
    static_cast<Placement&>(*this) = plain;
    name = plain.name;
    tint = plain.tint;
    visible = plain.visible;
    onTimeline = plain.onTimeline;
    mouseEnabled = plain.mouseEnabled;
    shapeContainer(*this, *blueprint);
    // The loop ends because addChild takes the child away from its former parent.
    while (!plain.children().empty())
        addChild(plain.children().front());
    parts = std::move(plain.parts);
    // The frame is copied, not entered, so its actions do not run a second time.
    frame = plain.frame;
    if (plain.playing)
        play();
    plain.stop();
}

void Clip::replace(Clip& plain, const std::shared_ptr<Clip>& bound) {
    Container& holder = *plain.parent();
    if (plain.maskShape)
        bound->setMask(plain.mask());
    if (plain.maskedObject)
        plain.maskedObject->setMask(bound.get());
    // An object inside groups is recorded by an enclosing clip, not by its direct parent. Without
    // this swap that clip's timeline would go on moving the old object.
    for (Container* outer = &holder; outer; outer = outer->parent())
        if (auto* clip = dynamic_cast<Clip*>(outer))
            for (Part& part : clip->parts)
                if (part.object.get() == &plain)
                    part.object = bound;
    // Added before the old one is removed, while that one can still tell the position in the
    // drawing order.
    holder.addChildAt(bound, holder.getChildIndex(plain));
    holder.removeChild(plain);
}

void Clip::failToFind(std::string_view path) const {
    const std::string quoted = "\"" + std::string(path) + "\"";
    // Tells a missing child from one that exists but has the wrong type.
    fail(find(path) ? "the child " + quoted + " is not of the kind that the code expects" : "no child " + quoted);
}

void Clip::fail(const std::string& message) const {
    throw std::runtime_error(blueprint->origin + ": " + message);
}

int Clip::totalFrames() const {
    return blueprint->frames;
}

const std::vector<FrameLabel>& Clip::labels() const {
    return blueprint->labels;
}

std::string Clip::currentLabel() const {
    // Needs labels sorted by frame. With labels at 1 and 10, frame 9 gives the first and frame 10
    // the second; before the first label the name is empty.
    const auto after = std::ranges::upper_bound(labels(), frame, {}, &FrameLabel::frame);
    return after == labels().begin() ? "" : std::prev(after)->name;
}

int Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels(), label, &FrameLabel::name);
    if (found == labels().end())
        fail("no label \"" + std::string(label) + "\"");
    return found->frame;
}

void Clip::play() {
    // A clip of one frame does not play, which also keeps it off the stage's list.
    playing = totalFrames() > 1;
    // The flag stays set until the stage's sweep finds the clip stopped, so stopping and playing
    // again in between adds no second entry.
    if (playing && !listed) {
        listed = true;
        stage().playingClips.emplace_back(this);
    }
}

void Clip::gotoAndPlay(int target) {
    // In this order a stop action in the target frame still holds; playing afterwards would undo
    // it.
    play();
    sendTo(target);
}

void Clip::gotoAndStop(int target) {
    stop();
    sendTo(target);
}

void Clip::nextFrame() {
    stop();
    if (frame < totalFrames())
        sendTo(frame + 1);
}

void Clip::prevFrame() {
    stop();
    if (frame > 1)
        sendTo(frame - 1);
}

void Clip::advance(std::int64_t stageFrame) {
    // A clip that was sent somewhere during this stage frame shows that frame first and moves on
    // in the next.
    if (playing && sentOnStageFrame != stageFrame) {
        // Wraps at the end: of 5 frames, 4 leads to 5 and 5 leads to 1.
        enterFrame(frame % totalFrames() + 1);
        announceComing(LOOK_AHEAD);
    }
}

void Clip::sendTo(int target) {
    sentOnStageFrame = stage().frameCount();
    // Out-of-range targets go to the nearest end, which keeps the index in enterFrame within the
    // frame lists.
    enterFrame(std::clamp(target, 1, totalFrames()));
    // Asked after entering, because the frame's own actions may have stopped the clip.
    if (playing)
        announceComing(1);
}

// Preloads objects about to appear. In steady play only the frame 12 ahead is checked, the nearer
// ones having had their turn; after a jump all frames from 1 to 12 ahead are. The search stops at
// the timeline's end and does not wrap.
void Clip::announceComing(std::size_t first) const {
    const auto now = static_cast<std::size_t>(frame - 1);
    for (const auto& [object, plan] : parts) {
        const std::vector<bool>& shown = plan->shown;
        for (auto ahead = now + first; ahead < std::min(shown.size(), now + LOOK_AHEAD + 1); ++ahead) {
            if (shown[ahead] && !shown[ahead - 1]) {
                object->preload();
                break;
            }
        }
    }
}

void Clip::enterFrame(int target) {
    frame = target;
    const auto index = static_cast<std::size_t>(frame - 1);
    for (const auto& [object, plan] : parts) {
        // Each track names a member of the object and needs one value for every frame.
        for (const Track& track : plan->tracks)
            (*object).*track.property = track.values[index];
        // Only a change of presence goes further, so an inner clip restarts when it appears and
        // not on each frame it stays.
        if (plan->shown.empty() || plan->shown[index] == object->onTimeline)
            continue;
        object->onTimeline = plan->shown[index];
        if (plan->restartsWhenShown) {
            // The unchecked cast relies on restartsWhenShown being set for clips alone.
            auto& inner = static_cast<Clip&>(*object);
            object->onTimeline ? inner.gotoAndPlay(1) : inner.stop();
        }
    }
    // Actions run last, so they find the new frame's objects in place and can override what the
    // tracks set.
    if (!blueprint->actions.empty())
        runActions();
}

void Clip::runActions() {
    // A hook may let go of this very clip. In the constructor there is nothing to hold yet, and no hook.
    const auto keptAlive = weak_from_this().lock();
    // An action may send the clip elsewhere and change frame. The rest of the entered frame's
    // actions still run, after those of the frame it was sent to.
    const int entered = frame;
    for (const FrameAction& action : blueprint->actions)
        if (action.frame == entered)
            perform(*this, action);
}

} // namespace vumo
