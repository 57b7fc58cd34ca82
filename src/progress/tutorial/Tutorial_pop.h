#pragma once

#include "frame/TutorialOverlay.h"

#include <optional>

namespace vumo {

/// The tutorial overlay. The frames of its dialog are the pages, grouped into topics by labels. A page either blocks
/// the scene until it is tapped, or points at the one control that the player is to tap.
class Tutorial_pop : public TutorialOverlay {
public:
    Tutorial_pop();

    int getFrameNo(int labelNo) const override { return _dialog.labels().at(labelNo).frame; }
    void _start(int playFrame, int delay = 0) override;
    void play_loop() override;
    void _stop() override;
    void _remove() override;

private:
    /// Frames for which a new page ignores taps, so that nobody skips it by accident.
    static constexpr int TAP_GUARD = 7;
    /// The strip at the bottom of the visible area that an ad may cover.
    static constexpr double FOOTER = 100;
    /// Steps for which a target must keep its place before the finger chooses its side: a control that slides in
    /// with its dialog or phone is judged where it comes to rest. A pulse or a ring moves its parts, not its place.
    static constexpr int REST_STEPS = 3;
    /// How far, in points, a target may move in a step and still count as at rest.
    static constexpr double STILL = 0.25;
    /// Steps after which the finger points at a target that never comes to rest, from where it is then.
    static constexpr int REST_LIMIT = 48;

    /// How far, in points, the fingertip may go into its target: about the finger's length, so that the finger
    /// presses the target and the hand stays beside it.
    static constexpr double PRESS_DEPTH = 36;
    /// How far each try sets the fingertip deeper than the last.
    static constexpr double DEPTH_STEP = 4;
    /// The share by which one place may cost less than another and still count as no better.
    static constexpr double ALIKE = 0.1;

    /// Where the finger points from: one of the sides, and how far its tip lies inside the target's edge.
    struct FingerPlace {
        int side = 0;
        double depth = 0;
    };
    /// Where the finger points from, chosen once for a page and its target and kept while the target pulses or
    /// slides, so that the hand does not jump about.
    struct FingerHold {
        /// Empty while the target is still on its way.
        std::optional<FingerPlace> place;
        Point lastOrigin;
        int steps = 0;
        int stillSteps = 0;
    };
    /// What the hand should leave in sight: the screen's other texts and controls, the target, the labels of both,
    /// and the part of the screen that nothing may hide.
    struct Surroundings {
        std::vector<Rect> neighbours;
        Rect target;
        std::vector<Rect> labels;
        Rect open;
    };

    bool isGuarded() const { return delay_c < delay_t + TAP_GUARD; }
    void addEvents();
    void removeEvents();
    void pointAt(DisplayObject& target, TutorialPage::Mark mark);
    /// Puts the finger at the target from the side kept for this page, once the target has come to rest, and tells
    /// whether it is there.
    bool placeFinger(const DisplayObject& target);
    /// The place where the hand, over its whole tapping motion, covers the least of the screen's other texts and
    /// controls and of the target and its label, and stays on the screen. Where no side fits at the target's edge, the
    /// tip goes into the target, as a finger pressing a wide button, rather than the hand off the screen.
    FingerPlace chooseFingerPlace(const DisplayObject& target);
    void putFinger(const DisplayObject& target, FingerPlace place);
    /// What the hand covers of what should stay in sight, and leaves outside the open part of the screen, summed
    /// over the frames of its tapping motion where it stands now.
    double handCost(const Surroundings& around);
    void stopWatching();
    void blockScene(bool blocks);
    void showMark(const Clip* mark);
    void answer(const TutorialPage& page);

    Clip& _dialog = child("_dialog");
    Clip& deltaMC = child("_dialog.deltaMC");
    DisplayObject& _bg = child<DisplayObject>("_bg");
    Clip& fingerMC = child("fingerMC");
    Clip& answerMC = child("answerMC");

    int delay_t = 0;
    int delay_c = 0;
    std::string playLabelString;
    bool clickFlg = false;
    FingerHold finger;
};

} // namespace vumo
