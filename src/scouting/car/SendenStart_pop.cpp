/*
 * Plays the drive-off once from frame 1, with the ignition sound at its labelled frame, and
 * removes itself at the last frame; SendenCarMenu watches startFlg to go on.
 */
#include "scouting/car/SendenStart_pop.h"

#include "frame/SoundMaster.h"

namespace vumo {

void SendenStart_pop::_start() {
    if (startFlg)
        return;
    to_start();
    _dialog.gotoAndPlay(1);
}

void SendenStart_pop::play_loop() {
    if (!startFlg)
        return;
    if (_dialog.currentFrame() == _dialog.frameOf("ignition"))
        soundMaster.playSE(SoundMaster::SE_IGNITION);
    if (_dialog.isAtLastFrame())
        _remove();
}

void SendenStart_pop::_remove() {
    soundMaster.stopSE(SoundMaster::SE_IGNITION);
    _dialog.gotoAndStop(1);
    to_stop();
}

} // namespace vumo
