#include "progress/tutorial/Tutorial_pop.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "runtime/display/TextField.h"

#include <cmath>
#include <utility>

namespace vumo {

Tutorial_pop::Tutorial_pop() : TutorialOverlay("Tutorial_pop") {
    showMark(nullptr);
}

void Tutorial_pop::_start(int playFrame, int delay) {
    delay_c = 0;
    delay_t = delay;
    _dialog.visible = false;
    _dialog.gotoAndStop(playFrame);
    playLabelString = _dialog.currentLabel();
    finger = {};
    to_start();
    clickFlg = false;
    addEvents();
    blockScene(true);
    showMark(nullptr);
}

void Tutorial_pop::play_loop() {
    if (!startFlg)
        return;
    delay_c = std::min(delay_c + 1, delay_t + TAP_GUARD);
    _dialog.visible = delay_c >= delay_t;
    if (isGuarded())
        return;
    const TutorialPage page = pageRules(_dialog.currentFrame());
    if (page.isOver) {
        _stop();
        return;
    }
    if (page.target) {
        pointAt(*page.target, page.mark);
    } else {
        stopWatching();
        blockScene(true);
        showMark(&deltaMC);
    }
    if (std::exchange(clickFlg, false))
        answer(page);
}

void Tutorial_pop::_stop() {
    removeEvents();
    to_stop();
    showMark(nullptr);
}

void Tutorial_pop::_remove() {
    _stop();
    target_button = nullptr;
}

void Tutorial_pop::addEvents() {
    myClickManager.addTapArea(_dialog, [this] {
        if (isGuarded())
            return;
        soundMaster.playSE(SoundMaster::SE_CLICK);
        clickFlg = true;
    });
}

void Tutorial_pop::removeEvents() {
    myClickManager.removeEventListener(_dialog);
    stopWatching();
}

void Tutorial_pop::pointAt(DisplayObject& target, TutorialPage::Mark mark) {
    if (target_button.get() != &target) {
        stopWatching();
        finger = {};
    }
    target_button = &target;
    // A tap counts once the target has acted on it: a control that does not listen yet, or refuses the tap, has not
    // done what the page asks.
    target.on(MyClick::MY_TAKEN).connect(*this, [this](const PointerEvent&) { clickFlg = clickFlg || !isGuarded(); });
    blockScene(false);

    if (mark == TutorialPage::Mark::Answer) {
        answerMC.moveTo(target.localToGlobal());
        showMark(&answerMC);
    } else {
        showMark(placeFinger(target) ? &fingerMC : nullptr);
    }
}

namespace {

/// The sides of the target from which the finger can point, the first preferred, each with the turn of the finger.
struct FingerSide {
    double dx, dy, rotation;
};
constexpr FingerSide FINGER_SIDES[] = {{0, -1, 0}, {0, 1, 180}, {-1, 0, -90}, {1, 0, 90}};

/// What a control says: a finger on its label hides what the player is to tap, or may tap instead.
void collectLabels(const DisplayObject& object, std::vector<Rect>& labels) {
    if (const auto* text = dynamic_cast<const TextField*>(&object)) {
        const Rect said = text->stageMatrix().apply(text->textBounds());
        if (text->isShown() && !said.isEmpty())
            labels.push_back(said);
    } else if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->children())
            collectLabels(*child, labels);
    }
}

/// What the player reads or taps outside the target, the tutorial's own line among them: texts, and controls that do
/// not lie under all of it, with their labels.
void collectNeighbours(const DisplayObject& object, const DisplayObject& target, const DisplayObject& finger,
                       std::vector<Rect>& neighbours, std::vector<Rect>& labels) {
    const auto* container = dynamic_cast<const Container*>(&object);
    if (!container)
        return;
    const Rect targetBox = target.stageBounds();
    for (const auto& child : container->children()) {
        if (!child->visible || child.get() == &finger || child.get() == &target)
            continue;
        if (target.isInside(*child)) {
            collectNeighbours(*child, target, finger, neighbours, labels);
            continue;
        }
        if (const auto* text = dynamic_cast<const TextField*>(child.get())) {
            if (text->isShown() && !text->text().empty())
                neighbours.push_back(text->stageBounds());
            continue;
        }
        if (child->hasListeners() && child->isShown()) {
            const Rect box = child->stageBounds();
            if (box.intersected(targetBox) != targetBox) {
                neighbours.push_back(box);
                collectLabels(*child, labels);
                continue;
            }
        }
        collectNeighbours(*child, target, finger, neighbours, labels);
    }
}

double area(const Rect& rect) {
    return rect.width * rect.height;
}

/// Where the finger points: at what the target draws, and within that at the part that it declares is to be tapped,
/// where it declares one. A ringing phone thus keeps its finger on its button, whatever its waves and its shake draw.
Rect aimBox(const DisplayObject& target) {
    const Rect drawn = target.stageBounds();
    const auto* container = dynamic_cast<const Container*>(&target);
    if (!container || container->hitBox.isEmpty())
        return drawn;
    const Rect tapped = drawn.intersected(target.stageMatrix().apply(container->hitBox));
    return tapped.isEmpty() ? drawn : tapped;
}

} // namespace

bool Tutorial_pop::placeFinger(const DisplayObject& target) {
    if (!finger.place) {
        const Point origin = target.localToGlobal();
        const bool still =
            finger.steps > 0 && std::hypot(origin.x - finger.lastOrigin.x, origin.y - finger.lastOrigin.y) < STILL;
        finger.stillSteps = still ? finger.stillSteps + 1 : 0;
        finger.lastOrigin = origin;
        ++finger.steps;
        if (finger.stillSteps < REST_STEPS && finger.steps < REST_LIMIT)
            return false;
        finger.place = chooseFingerPlace(target);
    }
    putFinger(target, *finger.place);
    return true;
}

Tutorial_pop::FingerPlace Tutorial_pop::chooseFingerPlace(const DisplayObject& target) {
    Surroundings around;
    collectNeighbours(main, target, fingerMC, around.neighbours, around.labels);
    around.target = aimBox(target);
    collectLabels(target, around.labels);
    // An ad may lie over the bottom of the visible area, and would hide the hand.
    around.open = main.visibleArea();
    around.open.height -= FOOTER;

    // Shallow places are tried first, and a deeper one wins only by costing less: a finger points best from the edge.
    // A place wins only by costing clearly less, so that where two sides are about as good, as the two ends of a wide
    // button, the phase of the target's pulse when it comes to rest does not choose between them.
    FingerPlace best;
    std::optional<double> bestCost;
    for (double depth = 0; depth <= PRESS_DEPTH; depth += DEPTH_STEP) {
        for (int side = 0; side < std::ssize(FINGER_SIDES); ++side) {
            const double across = FINGER_SIDES[side].dx != 0 ? around.target.width : around.target.height;
            if (depth > across / 2)
                continue;
            putFinger(target, {side, depth});
            const double cost = handCost(around);
            if (!bestCost || cost < (1 - ALIKE) * *bestCost) {
                best = {side, depth};
                bestCost = cost;
            }
        }
    }
    return best;
}

void Tutorial_pop::putFinger(const DisplayObject& target, FingerPlace place) {
    // The tip lies on the edge of the target's box, which need not be centred on its origin, and across from the
    // origin.
    const FingerSide& from = FINGER_SIDES[place.side];
    const Point origin = target.localToGlobal();
    const Rect box = aimBox(target);
    const Point centre = box.centre();
    fingerMC.moveTo({from.dx != 0 ? centre.x + from.dx * (box.width / 2 - place.depth) : origin.x,
                     from.dy != 0 ? centre.y + from.dy * (box.height / 2 - place.depth) : origin.y});
    fingerMC.rotation = from.rotation;
}

double Tutorial_pop::handCost(const Surroundings& around) {
    const int shown = fingerMC.currentFrame();
    double cost = 0;
    for (int frame = 1; frame <= fingerMC.totalFrames(); ++frame) {
        fingerMC.gotoAndStop(frame);
        const Rect hand = fingerMC.stageBounds();
        // What of the hand the screen cuts off or an ad may hide weighs four times what lies over a neighbour. A
        // label is not read if a part of it is hidden, however short it is: hiding it whole weighs four hands.
        cost += 4 * (area(hand) - area(hand.intersected(around.open)));
        for (const Rect& label : around.labels)
            cost += 4 * area(hand) * area(hand.intersected(label)) / area(label);
        // The target itself is to be seen as much as a neighbour, so that the tip goes no deeper than it must.
        cost += area(hand.intersected(around.target));
        for (const Rect& neighbour : around.neighbours)
            cost += area(hand.intersected(neighbour));
    }
    fingerMC.gotoAndStop(shown);
    return cost;
}

void Tutorial_pop::stopWatching() {
    if (target_button)
        target_button->on(MyClick::MY_TAKEN).disconnect(*this);
}

void Tutorial_pop::blockScene(bool blocks) {
    mouseEnabled = mouseChildren = _bg.visible = blocks;
}

void Tutorial_pop::showMark(const Clip* mark) {
    for (Clip* each : {&deltaMC, &fingerMC, &answerMC}) {
        each->visible = each == mark;
        each->visible ? each->play() : each->stop();
    }
}

void Tutorial_pop::answer(const TutorialPage& page) {
    if (!page.advances) {
        if (page.beforeClosing)
            page.beforeClosing();
        _stop();
        return;
    }
    delay_c = delay_t;
    if (page.target)
        showMark(nullptr);
    finger = {};
    _dialog.nextFrame();
    if (_dialog.currentLabel() != playLabelString || _dialog.isAtLastFrame())
        _stop();
}

} // namespace vumo
