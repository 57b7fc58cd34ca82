/*
 * Shows the saved level, tissue and experience, and moves the gauge in even steps from the width
 * on display to the stored one. The new experience has to be in the save data before
 * setGaugeAnimation is called.
 */
#include "scouting/street/LevelPanel.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/MyUtil.h"
#include "frame/SoundMaster.h"
#include "runtime/display/TextField.h"

namespace vumo {

void LevelPanel::reload() {
    const int pack = savedata.selectTissueNo();
    child<TextField>("_in.lv_txt").setText(MyUtil::Han2Zen(savedata.getScoutLv(area)));
    child("_in.nameMC").gotoAndStop(pack);
    child<TextField>("_in.nameMC.name_txt").setText(pro.tissueMasta.getName(pack));
    child<TextField>("_in.exp_txt").setText("+" + MyUtil::Han2Zen(pro.tissueMasta.getExp(pack)));
    showWidth(storedWidth());
    moveWidth = 0;
}

double LevelPanel::storedWidth() const {
    const ScoutStageMasta& levels = pro.getStageMasta(area);
    const int level = savedata.getScoutLv(area);
    // At the highest level there is no next goal, so the gauge stays full. Below it, 30 of 120
    // points on a gauge 200 wide give 50, and points beyond the goal are cut to the full width.
    if (level >= levels.getMaxLv())
        return LEVEL_GAUGE_WIDTH;
    const int need = levels.getMustExp(level);
    return LEVEL_GAUGE_WIDTH * std::clamp(savedata.getScoutExp(area), 0, need) / need;
}

void LevelPanel::showWidth(double width) {
    shownWidth = width;
    _masker.scaleX = width / LEVEL_GAUGE_WIDTH;
}

void LevelPanel::setGaugeAnimation() {
    soundMaster.playSE(SoundMaster::SE_SCOUT_GAUGE);
    gauge_nextWidth = storedWidth();
    moveWidth = (gauge_nextWidth - shownWidth) / GAUGE_FRAMES;
}

void LevelPanel::gauge_loop() {
    if (!isGaugeMoving())
        return;
    const double next = shownWidth + moveWidth;
    // The step may be negative, so the end is tested in the direction of travel. reload then sets
    // the exact width and clears moveWidth.
    if (moveWidth > 0 ? next >= gauge_nextWidth : next <= gauge_nextWidth)
        reload();
    else
        showWidth(next);
}

} // namespace vumo
