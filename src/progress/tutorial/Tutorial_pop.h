#pragma once

#include "frame/TutorialOverlay.h"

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

    bool isGuarded() const { return delay_c < delay_t + TAP_GUARD; }
    void addEvents();
    void removeEvents();
    void pointAt(DisplayObject& target, TutorialPage::Mark mark);
    /// Lets the finger point from the side of the target where its hand covers the least of the screen's other texts
    /// and controls, and stays on the screen.
    void placeFinger(const DisplayObject& target);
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
};

} // namespace vumo
