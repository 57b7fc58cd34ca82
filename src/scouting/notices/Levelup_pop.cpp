/*
 * Raises a due level and announces it in two stages: a level-up animation, then a dialog with the
 * newcomer. Data is changed first and the display is built from the new values.
 */
#include "scouting/notices/Levelup_pop.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/SoundMaster.h"
#include "runtime/display/Bitmap.h"

namespace vumo {

bool Levelup_pop::raiseDueLevel() {
    const int area = savedata.scoutLvupCheck();
    if (area == 0)
        return false;
    // Raised before _start, which uses the new level as the index of the newcomer: going from 1 to
    // 2 shows entry 2 of the area's list. Experience restarts at 0, so any surplus is dropped.
    savedata.setScoutLv(area, savedata.getScoutLv(area) + 1);
    savedata.setScoutExp(area, 0);
    _start(area);
    savedata._save("autoCheckスカウトLvアップ");
    return true;
}

void Levelup_pop::_start(int area) {
    open();
    const WomanDataMasta& newcomer = *pro.getWomanAreaList(area)[savedata.getScoutLv(area)];
    panel.child<Bitmap>("charContainer.charBmp").picture = bitmapDataMaster.getWomanWalkImage(newcomer.getSkinNo())[1];
    kaihouRp.replace({{"NNN", Pro::getAreaName(area)}});
    _dialog.gotoAndStop(2);
    lvupMC.visible = true;
    lvupMC.gotoAndPlay(2);
    soundMaster.playSE(SoundMaster::SE_LEVELUP);
}

void Levelup_pop::play_loop() {
    Base_pop::play_loop();
    // The visibility of lvupMC marks the stage: once it is hidden, the dialog is the one being
    // awaited.
    if (lvupMC.visible) {
        if (lvupMC.isAtLastFrame()) {
            lvupMC.visible = false;
            _dialog.gotoAndPlay(2);
        }
    } else if (_dialog.isAtLastFrame()) {
        ad.show();
        close_btn.visible = true;
    }
}

} // namespace vumo
