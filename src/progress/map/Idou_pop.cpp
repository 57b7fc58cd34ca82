/*
 * Plays the drive to another area: the dialog opens, the car runs frame by frame while a gauge
 * fills, and the close button appears on arrival. play_loop() advances the steps, and the
 * advertisement shown from departure stays until the player closes the popup.
 */
#include "progress/map/Idou_pop.h"

#include "data/Pro.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "services/ads/AdManager.h"

namespace vumo {

Idou_pop::Idou_pop(ClipSource source) : Base_pop(source) {
    setSynchroBgAlpha(child<DisplayObject>("_bg"), _dialog);
}

void Idou_pop::_start(int area) {
    to_start();
    _step = Step::Opening;
    _dialog.gotoAndStop(1);
    driveMC.gotoAndStop(1);
    gaugeMC.setRatio(0);
    close_btn.visible = false;
    nameRp.replace({{"AREANAME", Pro::getAreaName(area) + "地方"}});
}

void Idou_pop::play_loop() {
    if (!startFlg)
        return;
    if (_step == Step::Opening)
        _dialog.isAtLastFrame() ? setOff() : _dialog.nextFrame();
    // Tested after the opening step, so the drive starts in the same call in which setOff() is
    // run.
    if (_step == Step::Driving)
        drive();
    if (_step == Step::CloseRequested)
        to_stop();
    Base_pop::play_loop();
}

void Idou_pop::setOff() {
    _step = Step::Driving;
    if (main.adManager->sinsaCheck())
        main.ad_rectan_384->_start(&child<DisplayObject>("_dialog._in.ad_rec"));
    soundMaster.playSE(SoundMaster::SE_IGNITION);
}

void Idou_pop::drive() {
    // Frame 25 of 100 fills a quarter; the last frame fills the gauge and ends the drive.
    gaugeMC.setRatio(1.0 * driveMC.currentFrame() / driveMC.totalFrames());
    if (!driveMC.isAtLastFrame())
        return driveMC.nextFrame();
    _step = Step::Arrived;
    soundMaster.stopSE(SoundMaster::SE_IGNITION);
    close_btn.visible = true;
    myClickManager.addEventListener(close_btn, [this] { _close_btn(); });
}

void Idou_pop::_close_btn() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    myClickManager.removeEventListener(close_btn);
    // Only a request: the next play_loop() does the stopping.
    _step = Step::CloseRequested;
    main.ad_rectan_384->_stop();
}

void Idou_pop::_remove() {
    // The scene may go while the engine is still sounding.
    soundMaster.stopSE(SoundMaster::SE_IGNITION);
}

} // namespace vumo
