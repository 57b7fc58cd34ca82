/*
 * Opens a dialog with one button, waits for the tap, plays the remaining frames and then changes
 * to the scouting scene. The tap only switches the step; play_loop does the rest.
 */
#include "scouting/hub/Nohave_pop.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"

namespace vumo {

namespace {

constexpr int OPEN_FRAME = 12;

} // namespace

Nohave_pop::Nohave_pop(ClipSource source) : Base_pop(source) {
    setSynchroBgAlpha(child<DisplayObject>("_bg"), *this);
}

void Nohave_pop::_start() {
    to_start();
    _step = Step::Opening;
    _dialog.gotoAndStop(2);
    myClickManager.addEventListener(_dialog.child("_in.scout_btn"), [this] {
        // The listener is there from the start, so taps during the opening have to be ignored
        // here.
        if (_step != Step::Waiting)
            return;
        soundMaster.playSE(SoundMaster::SE_CLICK);
        myClickManager.removeEventListenerAll(*this);
        _step = Step::Closing;
    });
}

void Nohave_pop::play_loop() {
    if (!startFlg)
        return;
    Base_pop::play_loop();
    if (_step == Step::Opening) {
        _dialog.nextFrame();
        // From frame 2, the tenth call reaches frame 12. The test is for equality, so the opening
        // must pass through exactly that frame.
        if (_dialog.currentFrame() == OPEN_FRAME)
            _step = Step::Waiting;
    } else if (_step == Step::Closing) {
        if (!_dialog.isAtLastFrame())
            return _dialog.nextFrame();
        to_stop();
        main.sceneController->toScene(SceneId::ScoutScene);
    }
}

} // namespace vumo
