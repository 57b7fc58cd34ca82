/*
 * Sells rises in fame, one level at a time. A purchase deducts the cost, raises the level, saves
 * and starts the celebration popup, while _reloadAll() redraws the screen from the saved data and
 * works out the next cost. As long as the popup is active, neither button responds.
 */
#include "progress/fame/SendenScene.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"
#include "services/ads/AdManager.h"

#include <utility>

namespace vumo {

SendenScene::SendenScene() : IFScene("SendenScene"), masta(pro.getChimeidoMasta()) {
    _header.y -= pro.displayDifferHeight;
    // The cover opens on the screen as it will be.
    _reloadAll();
}

void SendenScene::_start() {
    main.ad_fotter->_start();
    soundMaster.playBGM(SoundMaster::BGM_CHIMEIDO);
    startLoop();
    myClickManager.addEventListener(senden_btn, [this] { _senden_btn(); });
    myClickManager.addEventListener(_header.child("back_btn"), [this] { _back_btn(); });
    _reloadAll();
    sendenchu_pop.preload();
}

bool SendenScene::isAtTopLevel() const {
    return savedata.chimeidoLv() >= masta.getMaxLv();
}

bool SendenScene::canRaise() const {
    // Exact money is enough: a cost of 500 can be paid with 500.
    return !isAtTopLevel() && next_cost <= savedata.money();
}

void SendenScene::_reloadAll() {
    const int level = savedata.chimeidoLv();
    next_cost = masta.getStepUpCost(level);
    _header.child<TextField>("money_txt").setText(MyUtil::yen(savedata.money()));
    _dialog.child<TextField>("ave_txt").setText(MyUtil::yen(masta.getRewardAverage(level)));
    _dialog.child<TextField>("cost_txt").setText(isAtTopLevel() ? "---------円" : MyUtil::yen(next_cost));
    numRp.replace({{"NN", MyUtil::Han2Zen(static_cast<int>(pro.getCustomerListNoArray(level).size()))}});
    levelRp.replace({{"NN", level}});
    // These two have a frame for each level.
    child("town").gotoAndStop(level);
    _dialog.child("reputation").gotoAndStop(level);
    myClickManager.setDimmed(senden_btn, !canRaise());
}

void SendenScene::play_loop() {
    sendenchu_pop.play_loop();
    // Reading and lowering the flag in one go gives one redraw for each time the popup closes.
    if (std::exchange(sendenchu_pop.endFlg, false))
        _reloadAll();
}

void SendenScene::_senden_btn() {
    if (sendenchu_pop.isActive() || !canRaise())
        return;
    soundMaster.playSE(SoundMaster::SE_CASHER);
    // next_cost still holds the price of the level being bought; the _reloadAll() below replaces
    // it with that of the following one.
    savedata.addMoney(-next_cost);
    savedata.setChimeidoLv(savedata.chimeidoLv() + 1);
    savedata._save("SendenScene::_senden_btn()");
    // The new level must be stored by now, because the popup reads it back and takes the level
    // below as the old state. After a rise from 3 to 4 it compares the average rewards of 3 and 4.
    sendenchu_pop._start();
    _reloadAll();
}

void SendenScene::_back_btn() {
    if (sendenchu_pop.isActive())
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    main.sceneController->toScene(SceneId::StandbyScene);
}

void SendenScene::_remove() {
    stopLoop();
    main.adManager->_adStopAll();
    soundMaster.stopBGM();
}

void SendenScene::_delete() {
    spotLight.stop();
    sendenchu_pop._remove();
}

void SendenScene::_fukki() {
    soundMaster.playBGM(SoundMaster::BGM_CHIMEIDO);
}

} // namespace vumo
