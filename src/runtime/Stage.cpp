#include "runtime/Stage.h"

#include "runtime/Pointer.h"
#include "runtime/display/Clip.h"
#include "runtime/library/Library.h"
#include "runtime/ports/Audio.h"
#include "runtime/ports/Device.h"
#include "runtime/ports/Web.h"

#include <stdexcept>
#include <utility>

namespace vumo {

namespace {

Stage* current = nullptr;

} // namespace

Stage& stage() {
    if (!current)
        throw std::logic_error("there is no stage");
    return *current;
}

Stage::Stage(Ports machine, const std::string& assetDirectory)
    : ports(machine), assets(std::make_unique<Library>(assetDirectory, machine.images)),
      tree(std::make_shared<Container>()), touch(std::make_unique<Pointer>(*tree)) {
    if (current)
        throw std::logic_error("there is a stage already");
    current = this;
}

Stage::~Stage() {
    // What has left the tree goes first: it may still refer to the application, which is the root's child.
    const auto releaseAll = [this] {
        while (!leaving.empty())
            std::exchange(leaving, {});
    };
    releaseAll();
    tree.reset();
    releaseAll();
    current = nullptr;
}

void Stage::step() {
    std::exchange(leaving, {});
    deliver();
    if (frameRate == 0)
        return;
    ++frames;
    advanceClips();
    onFrame.emit();
    onTween.emit();
}

void Stage::deliver() {
    onDeliver.emit();
    ports.web.deliver();
    ports.audio.deliver();
    ports.device.deliver();
}

void Stage::advanceClips() {
    // Frame actions may set further clips playing. Those join the end of the list and wait for the next frame.
    const std::size_t count = playingClips.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Clip* clip = playingClips[i].get())
            clip->advance(frames);
    std::erase_if(playingClips, [](const Weak<Clip>& clip) { return !clip || !(clip->listed = clip->playing); });
}

void Stage::draw() {
    tree->draw(ports.renderer, {}, {});
}

void Stage::releaseLater(std::shared_ptr<DisplayObject> object) {
    leaving.push_back(std::move(object));
}

} // namespace vumo
