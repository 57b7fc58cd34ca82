#include "progress/tutorial/Tutorial_pop.h"

#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"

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
    if (target_button.get() != &target)
        stopWatching();
    target_button = &target;
    target.on(PointerEvent::CLICK).connect(*this, [this](const PointerEvent&) { clickFlg = clickFlg || !isGuarded(); });
    blockScene(false);

    Clip& pointer = mark == TutorialPage::Mark::Answer ? answerMC : fingerMC;
    pointer.moveTo(target.localToGlobal());
    if (mark == TutorialPage::Mark::Finger)
        pointer.y -= target.height() / 2;
    showMark(&pointer);
}

void Tutorial_pop::stopWatching() {
    if (target_button)
        target_button->on(PointerEvent::CLICK).disconnect(*this);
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
    _dialog.nextFrame();
    if (_dialog.currentLabel() != playLabelString || _dialog.isAtLastFrame())
        _stop();
}

} // namespace vumo
