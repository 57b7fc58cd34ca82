/*
 * Each turn rolls one random action against the running game, then steps it by a few frames or
 * none. Touches go to a listed control, a random point or along a drag; rarer rolls suspend,
 * redraw or restart the game. Nothing is remembered between turns.
 */
#include "autoplay/Monkey.h"

#include "frame/Main.h"

namespace vumo {

namespace {

constexpr std::int64_t MINUTE = 60'000;

// Skipping a hidden child leaves out its whole subtree.
void listControls(const Container& holder, std::vector<const DisplayObject*>& controls) {
    for (const auto& child : holder.children()) {
        if (!child->visible)
            continue;
        if (child->hasListeners())
            controls.push_back(child.get());
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            listControls(*inner, controls);
    }
}

} // namespace

void Monkey::turn() {
    // Of 2000 rolls, 1200 tap a control, 550 tap anywhere, 230 drag, 12 go away and one restarts.
    const int whim = play.roll(1, 2000);
    if (whim <= 1200)
        tapControl();
    else if (whim <= 1750)
        play.game().tap(anywhere());
    else if (whim <= 1980)
        drag();
    else if (whim <= 1992)
        goAway();
    else if (whim <= 1996)
        play.game().wait(-play.roll(1, 3000) * MINUTE);
    else if (whim <= 1999)
        play.game().draw();
    else
        play.restart(play.roll(0, 600) * MINUTE);
    // Often no frame at all lies between two touches.
    play.game().step(std::max(play.roll(-3, 7), 0));
}

Point Monkey::anywhere() {
    const Rect area = play.game().main().visibleArea();
    return {area.x + area.width * play.roll(0, 999) / 1000, area.y + area.height * play.roll(0, 999) / 1000};
}

void Monkey::tapControl() {
    std::vector<const DisplayObject*> controls;
    listControls(play.game().main(), controls);
    // A pick without a reachable point costs one of four attempts; after the last, the turn passes
    // untapped.
    for (int attempt = 0; attempt < 4 && !controls.empty(); ++attempt) {
        if (const auto at = play.game().reach(*controls[play.roll(0, static_cast<int>(controls.size()) - 1)]))
            return play.game().tap(*at);
    }
}

void Monkey::drag() {
    Point finger = anywhere();
    play.game().down(finger);
    for (int moves = play.roll(1, 12); moves > 0; --moves) {
        // Steps are not clamped, so a drag may leave the visible area.
        finger = {finger.x + play.roll(-60, 60), finger.y + play.roll(-60, 60)};
        play.game().move(finger);
        play.game().step(play.roll(0, 1));
    }
    play.game().up(finger);
}

void Monkey::goAway() {
    play.game().suspend();
    // One absence in six lasts 15 to 3000 minutes, the others at most 14.
    play.game().wait((play.roll(0, 5) == 0 ? play.roll(15, 3000) : play.roll(0, 14)) * MINUTE);
    play.game().resume();
}

} // namespace vumo
