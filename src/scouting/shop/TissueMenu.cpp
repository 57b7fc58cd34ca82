/*
 * Runs the shop as a small state machine that play_loop steps: the dialog's frames run up to the
 * open position, wait there for a decision, then run on to the last frame. A tap on a tile changes
 * chooseNo and redraws the whole dialog through _reloadAll. A decision buys the pack if it is not
 * yet owned, puts it in use, saves and starts the closing, after which endFlg tells the owner that
 * the shop is done.
 */
#include "scouting/shop/TissueMenu.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/HeaderMC.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SoundMaster.h"

namespace vumo {

namespace {

constexpr int OPEN_FRAME = 12;
constexpr int ROLL_FRAMES = 15;

} // namespace

TissueMenu::TissueMenu(ClipSource source, HeaderMC& streetHeader) : Base_pop(source), header(streetHeader) {
    setSynchroBgAlpha(child<DisplayObject>("_bg"), _dialog);
}

void TissueMenu::_start() {
    to_start();
    endFlg = false;
    // Has to be set before addEvents, which registers nothing while the shop is Closed or Closing.
    statsFlg = Status::Opening;
    decide_btn.visible = false;
    _dialog.gotoAndStop(2);
    addEvents();
    _reloadAll();
}

void TissueMenu::addEvents() {
    if (statsFlg != Status::Opening && statsFlg != Status::Open)
        return;
    myClickManager.addEventListener(decide_btn, [this] { _decide_btn(); });
    for (int pack = 1; pack <= Pro::TISSUE_NUMS; ++pack) {
        myClickManager.addEventListener(tile(pack), [this, pack] {
            soundMaster.playSE(SoundMaster::SE_CLICK);
            chooseNo = pack;
            _reloadAll();
        });
    }
}

void TissueMenu::play_loop() {
    if (!startFlg)
        return;
    Base_pop::play_loop();
    if (statsFlg == Status::Opening) {
        // From frame 2, ten calls step the dialog to frame 12, and the eleventh opens the shop.
        if (_dialog.currentFrame() < OPEN_FRAME)
            return _dialog.nextFrame();
        statsFlg = Status::Open;
        decide_btn.visible = true;
    } else if (statsFlg == Status::Closing) {
        decide_btn.visible = false;
        if (!_dialog.isAtLastFrame())
            return _dialog.nextFrame();
        to_stop();
        endFlg = true;
        statsFlg = Status::Closed;
    }
}

bool TissueMenu::canDecide() const {
    return savedata.getTissueKaihou(chooseNo) || pro.tissueMasta.getCosts(chooseNo) <= savedata.money();
}

void TissueMenu::_reloadAll() {
    Clip& penMC = _in.child("penMC");
    Clip& lockonMC = _in.child("lockonMC");
    // Tested before the fallback below sets chooseNo, so at the first opening the pen and the
    // lock-on stay hidden until a tile is tapped.
    penMC.visible = lockonMC.visible = chooseNo != 0;
    if (chooseNo == 0)
        chooseNo = savedata.selectTissueNo();
    for (int pack = 1; pack <= Pro::TISSUE_NUMS; ++pack)
        tile(pack).child("zumiMC").visible = savedata.getTissueKaihou(pack);

    const Clip& inUse = tile(savedata.selectTissueNo());
    const Clip& chosen = tile(chooseNo);
    _in.child("selectingMC").moveTo({inUse.x - 40, inUse.y + 20});
    penMC.moveTo({chosen.x + 30, chosen.y - 20});
    lockonMC.moveTo(chosen.position());
    _in.child("titleMC").gotoAndStop(chooseNo);
    _in.child<TextField>("name_txt").setText(pro.tissueMasta.getName(chooseNo));

    const bool isOwned = savedata.getTissueKaihou(chooseNo);
    decide_btn.gotoAndStop(isOwned ? "selectFrame" : "buyFrame");
    myClickManager.setDimmed(decide_btn, !canDecide());
    _in.child("costMC").visible = !isOwned;
    costRp.replace({{"MMMM", MyUtil::numberFormatJP(pro.tissueMasta.getCosts(chooseNo))}});
    expRp.replace({{"XXXX", MyUtil::Han2Zen(pro.tissueMasta.getExp(chooseNo))}});
}

void TissueMenu::_decide_btn() {
    // The price is checked again here, so that a refusal does not depend on how the dimmed button
    // treats taps.
    if (statsFlg != Status::Open || !canDecide())
        return;
    if (savedata.getTissueKaihou(chooseNo)) {
        soundMaster.playSE(SoundMaster::SE_CLICK);
    } else {
        // Read before the payment, since the header rolls from the old sum to the new one: 5000
        // yen less a pack for 1200 rolls down to 3800.
        const double before = savedata.money();
        savedata.addMoney(-pro.tissueMasta.getCosts(chooseNo));
        header.setMoneyLoopProperty(before, savedata.money(), ROLL_FRAMES);
        savedata.setTissueKaihou(chooseNo, true);
        soundMaster.playSE(SoundMaster::SE_CASHER);
    }
    // Without its listeners the menu can take no second decision, and chooseNo stays as it is
    // while the dialog closes.
    myClickManager.removeEventListenerAll(*this);
    statsFlg = Status::Closing;
    savedata.setSelectTissueNo(chooseNo);
    savedata._save("ティッシュの番号を変更しました");
}

} // namespace vumo
