#pragma once

#include "runtime/Picture.h"
#include "runtime/display/Container.h"

#include <cstdint>

namespace vumo {

struct Blueprint;
class Clip;

/// A name for a frame.
struct FrameLabel {
    std::string name;
    int frame = 1;
};

/// What a clip is made from: a name in the library, or a plain clip of a layout that a class takes over.
class ClipSource {
public:
    /// An empty clip of one frame.
    ClipSource();
    ClipSource(const char* libraryName) : ClipSource(std::string(libraryName)) {}
    ClipSource(const std::string& libraryName);

private:
    friend class Clip;
    explicit ClipSource(const Blueprint& plan, Clip* standIn = nullptr) : blueprint(&plan), plain(standIn) {}

    const Blueprint* blueprint;
    Clip* plain = nullptr;
};

/// A container with a timeline, built from its description under assets/clips/ (see docs/clips.md).
/// Frames count from 1.
class Clip : public Container {
public:
    explicit Clip(ClipSource source = {});

    /// Raised by the frame action "call NAME ARGUMENT" of this clip or of one inside it.
    Signal<const std::string&, const std::string&> onHook;

    int currentFrame() const { return frame; }
    int totalFrames() const;
    bool isAtLastFrame() const { return frame == totalFrames(); }
    bool isPlaying() const { return playing; }
    const std::vector<FrameLabel>& labels() const;
    /// The nearest label at or before the current frame; empty when there is none.
    std::string currentLabel() const;
    int frameOf(std::string_view label) const;

    void play();
    void stop() { playing = false; }
    /// A frame beyond either end gives that end. The frame's actions run at once.
    void gotoAndPlay(int target);
    void gotoAndStop(int target);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    /// These stop the clip, and do nothing more at the end that they move toward.
    void nextFrame();
    void prevFrame();

    /// The descendant at a path of instance names. One that is missing or of another type is an error.
    template <class T = Clip>
    T& child(std::string_view path) const {
        if (T* found = dynamic_cast<T*>(find(path)))
            return *found;
        failToFind(path);
    }

    /// The pictures that a clip made from `source` shows on its first frame, announced to the renderer. Held until the
    /// clip is made, they are decoded by then on other threads.
    static std::vector<PicturePtr> prepareFirstFrame(const ClipSource& source);

    /// Hands the plain clip at `path` over to the class T, which is constructed from a ClipSource and `args`.
    /// The plain clip is gone afterwards, so nothing may have been bound to it by child() before.
    template <class T, class... Args>
    T& bind(std::string_view path, Args&&... args) {
        Clip& plain = child(path);
        const auto bound = std::make_shared<T>(ClipSource(*plain.blueprint, &plain), std::forward<Args>(args)...);
        replace(plain, bound);
        return *bound;
    }

private:
    friend class Stage;

    /// An object that the description put on this clip's timeline. It lives as long as the clip, in the tree or not.
    struct Part {
        std::shared_ptr<DisplayObject> object;
        const Blueprint* blueprint;
    };

    void build(Container& holder, const Blueprint& plan);
    void takeOver(Clip& plain);
    void replace(Clip& plain, const std::shared_ptr<Clip>& bound);
    [[noreturn]] void failToFind(std::string_view path) const;
    [[noreturn]] void fail(const std::string& message) const;

    void advance(std::int64_t stageFrame);
    void sendTo(int target);
    void enterFrame(int target);
    void runActions();
    /// Announces the pictures of the parts that a playing timeline is about to show, from the frame `first` frames
    /// ahead up to LOOK_AHEAD frames ahead.
    void announceComing(std::size_t first) const;

    const Blueprint* blueprint;
    std::vector<Part> parts;
    int frame = 1;
    bool playing = false;
    bool listed = false;
    std::int64_t sentOnStageFrame = -1;
};

} // namespace vumo
