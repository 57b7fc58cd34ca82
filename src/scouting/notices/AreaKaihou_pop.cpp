/*
 * Plays one timeline for two kinds of news, with the mode choosing the headline, emblem, wording
 * and sound. Opening it records nothing: the area is kept until the notice is closed, and only
 * then logged and saved.
 */
#include "scouting/notices/AreaKaihou_pop.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/SoundMaster.h"
#include "runtime/Stage.h"
#include "runtime/display/Bitmap.h"
#include "runtime/library/Library.h"

namespace vumo {

namespace {

constexpr int FANFARE_FRAME = 20;
constexpr int CLOSABLE_FRAME = 60;

} // namespace

void AreaKaihou_pop::_start(Mode opened, int area) {
    // A call while the notice is open is ignored, as it would replace the area and mode that
    // onClose is going to record.
    if (startFlg)
        return;
    mode = opened;
    myAreaNo = area;
    open();
    // The mode's number is used directly, here as the suffix of the picture's name and below as
    // the emblem's frame.
    _dialog.child<Bitmap>("midashiMC.midashiBmp").picture =
        stage().library().picture("KAIHOU_MIDASHI_" + std::to_string(mode));
    panel.child("emblemMC").gotoAndStop(mode);
    kaihouRp.replace({{"NNN", Pro::getAreaName(area) + (mode == KAIHOU_AREA ? "地方" : "地方の宣伝カー")}});
    _dialog.gotoAndPlay(2);
}

void AreaKaihou_pop::play_loop() {
    Base_pop::play_loop();
    const int shown = _dialog.currentFrame();
    if (shown == FANFARE_FRAME)
        soundMaster.playSE(mode == KAIHOU_AREA ? SoundMaster::SE_GET_NEW_AREA : SoundMaster::SE_GET_NEW_SENDENCAR);
    if (shown >= _dialog.frameOf("ad"))
        ad.show();
    // Recomputed at each step, so the button that open() hid appears from frame 60 on.
    close_btn.visible = shown >= CLOSABLE_FRAME;
}

void AreaKaihou_pop::onClose() {
    if (mode == KAIHOU_AREA) {
        savedata.setAreaKaihouLimitLog(myAreaNo);
        savedata._save("新エリアを開放しましたログを更新しました");
    } else {
        savedata.setSendenCarKaihouLimitLog(myAreaNo);
        savedata._save("宣伝カーを開放しましたログを更新しました");
    }
}

} // namespace vumo
