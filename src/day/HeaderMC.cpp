/*
 * Keeps the top bar in step with the save state and with the day it belongs to. The frame loop
 * polls the clock, the money roll and the quota lamps, while the day number, debt and area texts
 * wait for a reload. Without a day, the clock and the lamps are left alone.
 */
#include "day/HeaderMC.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/GameScene.h"

namespace vumo {

HeaderMC::HeaderMC(ClipSource source) : GameClip(source) {
    clock_bar.visible = normaMC.visible = areaMC.visible = false;
}

void HeaderMC::setUser(const GameScene& day) {
    myUser = &day;
    clock_bar.visible = normaMC.visible = true;
    debtMC.visible = child("hubMC").visible = false;
}

void HeaderMC::setStreetUser() {
    areaMC.visible = true;
    child("hubMC").visible = false;
}

void HeaderMC::play_loop() {
    clock_reload();
    roll_loop();
    norma_reload();
}

void HeaderMC::setMoneyLoopProperty(double oldMoney, double newMoney, int steps) {
    // A rise from 1000 to 1600 in 30 steps adds 20 a frame; `steps` must not be 0.
    const double start = roll ? roll->dummy_money : oldMoney;
    roll = {start, newMoney, (newMoney - start) / steps};
}

void HeaderMC::_reloadAll() {
    roll.reset();
    showMoney(savedata.money());
    clock_reload();
    norma_reload();
    debtRp.replace({{"NNNN", MyUtil::numberFormatJP(pro.debtMasta.getZandaka(savedata.debt_step()))}});
    day_txt.setText(std::to_string(savedata.days()));
    area_reload();
}

void HeaderMC::area_reload() {
    const int area = savedata.nowStageNo();
    area_txt.setText(Pro::getAreaName(area) + "地方");
    const int left = savedata.getCalcAreaArriveGirlNum(area) - savedata.getCalcAreaHaveGirlNum(area);
    countRp.replace({{"WW", MyUtil::Han2Zen(std::max(left, 0))}});
}

void HeaderMC::roll_loop() {
    if (!roll)
        return;
    roll->dummy_money += roll->dummyPerFrame;
    // Distance left times step turns negative past the goal, for rising and falling rolls alike,
    // and is 0 for equal amounts. With the roll dropped, the saved amount is shown, so no rounding
    // error stays.
    if ((roll->goal_money - roll->dummy_money) * roll->dummyPerFrame <= 0)
        roll.reset();
    showMoney(roll ? roll->dummy_money : savedata.money());
}

void HeaderMC::showMoney(double amount) {
    val_txt.setText(MyUtil::yen(amount));
    myAlign.fit();
}

void HeaderMC::clock_reload() {
    if (!myUser)
        return;
    const auto parts = MyUtil::secToArray((myUser->clock.hour() * 60 + myUser->clock.minute()) * 60);
    time_txt.setText(parts[0] + ":" + parts[1]);
}

void HeaderMC::norma_reload() {
    // The memento starts at -1, so a count of 0 still sets the lamps on the first pass.
    if (!myUser || myUser->nowNorma == memento_norma)
        return;
    memento_norma = myUser->nowNorma;
    for (int lamp = 1; lamp <= GameScene::DAY_OF_NORMA; ++lamp)
        normaMC.child("norma" + std::to_string(lamp)).gotoAndStop(lamp <= memento_norma ? "onFrame" : "offFrame");
}

} // namespace vumo
