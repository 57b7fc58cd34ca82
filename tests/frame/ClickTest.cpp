/*
 * Checks how presses, moves and releases of a finger become clicks on a button. Handlers write
 * words into `heard`, and `stroke` plays a path of the finger and gives back the words it caused,
 * emptying `heard` for the next one. The button is built from nested shapes, so touches land on
 * its descendants and have to be traced back to it.
 */
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "runtime/display/Shape.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

/// A button of two halves, on a panel above everything else.
class ClickTest : public GameTest {
protected:
    static constexpr Point LEFT{50, 50}, RIGHT{150, 50}, OUTSIDE{400, 400};

    // The panel is added after the scene has come up, which puts it on top, where nothing of the
    // scene can catch the touches. The left half lies one level deeper than the right.
    ClickTest() {
        start();
        waitForScene("StartScene");
        panel = main().addNew<Container>("panel").get();
        button = panel->addNew<Container>("button").get();
        button->addNew<Container>("caption")->addNew<Shape>("left", Rect{0, 0, 100, 100});
        button->addNew<Shape>("right", Rect{100, 0, 100, 100});
        clicks().addEventListener(*button, note("click"));
    }

    MyClickManager& clicks() const { return *main().myClickManager; }
    ClickHandler note(std::string word) {
        return [this, word] { heard += word + " "; };
    }

    /// What the handlers say to a finger that goes down at the first point and up at the last.
    std::string stroke(const std::vector<Point>& path) {
        // A path of one point is a plain tap: down and up at the same place without a move.
        game->down(path.front());
        for (std::size_t i = 1; i < path.size(); ++i)
            game->move(path[i]);
        game->up(path.back());
        return std::exchange(heard, "");
    }

    // Plain pointers, since the containers that they were added to keep both alive.
    Container* panel;
    Container* button;
    std::string heard;
};

TEST_F(ClickTest, AClickIsAPressAndAReleaseWithoutLeaving) {
    EXPECT_EQ(stroke({LEFT}), "click ");
    // Passing from one half to the other does not leave the button, but going outside once spoils
    // the click, even if the finger comes back.
    EXPECT_EQ(stroke({LEFT, RIGHT}), "click ");
    EXPECT_EQ(stroke({LEFT, OUTSIDE, LEFT}), "");
    EXPECT_EQ(stroke({OUTSIDE, LEFT}), "");
    clicks().setClickFlg(*button, false);
    EXPECT_EQ(stroke({LEFT}), "");
}

TEST_F(ClickTest, TheLatestPressRegistrationDecides) {
    // A second registration replaces the first, or the word would be heard twice. The kinds for
    // down, click and down with up replace one another too, while move, out and over are added
    // beside them.
    clicks().addEventListener(*button, note("click"));
    EXPECT_EQ(stroke({LEFT}), "click ");
    clicks().addEventListenerDown(*button, note("down"));
    EXPECT_EQ(stroke({LEFT}), "down ");
    clicks().addEventListenerDownUp(*button, note("down"), note("click"));
    clicks().addEventListenerMove(*button, note("move"));
    clicks().addEventListenerOut(*button, note("out"));
    clicks().addEventListenerOver(*button, note("over"));
    // The last stroke ended on the button. This one takes the finger off it, and its words are
    // thrown away, so the next stroke begins with "over".
    stroke({OUTSIDE});
    // After the finger has left, the press is over: coming back gives "over" but neither another
    // "move" nor a "click".
    EXPECT_EQ(stroke({LEFT, RIGHT, OUTSIDE, LEFT, RIGHT}), "over down move out over ");
}

TEST_F(ClickTest, APressDarkensUntilTheFingerLeaves) {
    // The darkening of a press adds to that of a dimmed button, -0.3 and -0.3 making -0.6, and
    // leaving takes back only its own part. A dimmed button still clicks.
    for (const auto& [dimmed, atRest, pressed] : {std::tuple{false, 0.0, -0.3}, {true, -0.3, -0.6}}) {
        clicks().setDimmed(*button, dimmed);
        game->down(LEFT);
        EXPECT_DOUBLE_EQ(button->brightness, pressed);
        game->move(OUTSIDE);
        EXPECT_DOUBLE_EQ(button->brightness, atRest);
        game->up(OUTSIDE);
        EXPECT_EQ(stroke({LEFT}), "click ");
    }
}

TEST_F(ClickTest, AKeyIsReadFromWhatWasTouched) {
    clicks().addEventListener(*button,
                              [&](const PointerEvent& event) { heard = std::to_string(clicks().getKey(event)); });
    clicks().setKey(*button, 7);
    // The touch belongs to the inner shape, which has no key, so 0 is read. With `mouseChildren`
    // off the button itself is touched, and its 7 is found.
    EXPECT_EQ(stroke({LEFT}), "0");
    button->mouseChildren = false;
    EXPECT_EQ(stroke({LEFT}), "7");
}

TEST_F(ClickTest, AHandlerMayDropItsWholeScreenAndNoOtherButton) {
    const auto neighbour = main().addNew<Shape>("neighbour", Rect{350, 350, 100, 100});
    clicks().addEventListener(*neighbour, note("neighbour"));
    // The handler removes itself while it runs and must still be able to finish and write its
    // word. The press must be undone as well, or the button would stay dark.
    clicks().addEventListener(*button, [&] {
        clicks().removeEventListenerAll(*panel);
        heard += "once";
    });
    EXPECT_EQ(stroke({LEFT}), "once");
    EXPECT_EQ(button->brightness, 0);
    EXPECT_EQ(stroke({LEFT}), "");
    EXPECT_EQ(stroke({OUTSIDE}), "neighbour ");
}

TEST_F(ClickTest, WhatWatchesAButtonHearsOnlyOfTheTapsThatItsHandlerTook) {
    bool accepts = false;
    // A handler that returns false has not taken the tap. One without a return value, as further
    // down, counts as having taken it.
    clicks().addEventListener(*button, [&] { return accepts; });
    const Owner watcher;
    // Listens on the panel, so the event has to travel up from the button.
    panel->on(MyClick::MY_TAKEN).connect(watcher, [&](const PointerEvent&) { heard += "taken "; });
    EXPECT_EQ(stroke({LEFT}), "");
    accepts = true;
    EXPECT_EQ(stroke({LEFT}), "taken ");
    // A handler that drops its own button as it takes the tap still tells of it.
    clicks().addEventListener(*button, [&] { clicks().removeEventListener(*button); });
    EXPECT_EQ(stroke({RIGHT}), "taken ");
    EXPECT_EQ(stroke({RIGHT}), "");
}

} // namespace
} // namespace vumo
