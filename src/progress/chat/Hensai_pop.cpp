/*
 * Takes payment for one step of the debt. Opening looks up the price of the current step and shows
 * whether it can be met; paying deducts the money, advances the step by one and saves, while
 * cancelling only records the refusal. Either button stops the popup and leaves its answer in
 * payFlg.
 */
#include "progress/chat/Hensai_pop.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SoundMaster.h"
#include "runtime/display/TextField.h"
#include "services/ads/AdManager.h"

namespace vumo {

Hensai_pop::Hensai_pop(ClipSource source) : Base_pop(source) {
    setSynchroBgAlpha(child("_bg"), _in);
}

void Hensai_pop::_start() {
    to_start();
    adStartFlg = false;
    _in.gotoAndPlay(2);
    myClickManager.addEventListener(done_btn, [this] { _done_btn(); });
    myClickManager.addEventListener(cancel_btn, [this] { _cancel_btn(); });
    _reload();
}

void Hensai_pop::_reload() {
    // canPay() compares this stored price with the money, so it has to be set before the boss's
    // face and the button are chosen.
    cost = pro.debtMasta.getPayValue(savedata.debt_step());
    _dialog.child<TextField>("cost_txt").setText(MyUtil::yen(cost));
    _dialog.child("bossMC").gotoAndStop(canPay() ? "pleased" : "suspicious");
    myClickManager.setDimmed(done_btn, !canPay());
}

bool Hensai_pop::canPay() const {
    // Money alone is not enough: at the last step there is nothing left to pay.
    return cost <= savedata.money() && savedata.debt_step() < pro.debtMasta.getMaxStep();
}

void Hensai_pop::play_loop() {
    if (!startFlg)
        return;
    if (!adStartFlg && _in.isAtLastFrame())
        ad_start();
    Base_pop::play_loop();
}

void Hensai_pop::ad_start() {
    // Raised even if sinsaCheck() refuses, so the check is made once per opening.
    adStartFlg = true;
    if (main.adManager->sinsaCheck())
        main.ad_feed2->_start(&_dialog.child<DisplayObject>("feed_icon"));
}

void Hensai_pop::_done_btn() {
    if (!canPay())
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    _stop();
    payFlg = Result::PAY;
    savedata.addMoney(-cost);
    savedata.setDebtStep(savedata.debt_step() + 1);
    savedata._save("hensai_pop::借金を支払いました");
}

void Hensai_pop::_cancel_btn() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    _stop();
    payFlg = Result::NOT_PAY;
}

void Hensai_pop::_stop() {
    main.ad_feed2->_stop();
    myClickManager.removeEventListenerAll(*this);
    to_stop();
}

void Hensai_pop::_remove() {
    _in.stop();
    myClickManager.removeEventListenerAll(*this);
}

} // namespace vumo
