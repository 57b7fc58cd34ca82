/*
 * Supplies the opening, stepping and closing that the notices share. A derived notice calls
 * open(), reveals close_btn when its animation allows, and may record its result in onClose.
 */
#include "scouting/notices/Notice.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"

namespace vumo {

Notice::Notice(ClipSource source, std::string_view panelPath)
    : Base_pop(source), panel(child(panelPath)), ad(panel, *main.ad_rectan_384, "_waku", "rect_384", "dummyMC") {
    setSynchroBgAlpha(child<DisplayObject>("_bg"), *this);
}

void Notice::open() {
    to_start();
    ad.prepare(true);
    close_btn.visible = false;
    // Comes after to_start, because addEvents registers nothing unless startFlg is set.
    addEvents();
}

void Notice::addEvents() {
    if (startFlg)
        myClickManager.addEventListener(close_btn, [this] { _close_btn(); });
}

bool Notice::holdsScene() {
    if (startFlg)
        play_loop();
    return startFlg;
}

void Notice::_close_btn() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    // Listeners go first, so a second tap cannot run onClose again.
    myClickManager.removeEventListenerAll(*this);
    onClose();
    ad.stop();
    to_stop();
}

} // namespace vumo
