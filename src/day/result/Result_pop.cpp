/*
 * Adds up the day's dates and presents them on an animated sheet. _start sums before it plays the
 * animation, whose cues then write the amounts and show the ad at their moments. play_loop brings
 * the buttons out at the last frame. From there the player shares the result, opens the wheel or
 * closes the sheet, which hands control back to the scene.
 */
#include "day/result/Result_pop.h"

#include "day/GameScene.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SoundMaster.h"
#include "runtime/display/TextField.h"
#include "services/MyTweet.h"

namespace vumo {

Result_pop::Result_pop(ClipSource source, GameScene& day)
    : Base_pop(source), scene(day), ad(_animation, *main.ad_rectan_540, "_waku", "ad_rect", "shakunMC") {
    blocker->_start(*this);
    _animation.onHook.connect(*this, [this](const std::string& cue, const std::string&) { onSheetCue(cue); });
}

void Result_pop::_start() {
    soundMaster.playBGM(SoundMaster::BGM_RESULT);
    to_start();
    ad.prepare();
    tw_btn.visible = shosai_btn.visible = standby_btn.visible = false;
    sumUp();
    _animation.gotoAndPlay(2);
    myClickManager.addEventListener(tw_btn, [this] {
        soundMaster.playSE(SoundMaster::SE_CLICK);
        shareText(boast());
    });
    myClickManager.addEventListener(shosai_btn, [this] { openWheel(); });
    myClickManager.addEventListener(standby_btn, [this] { _end(); });
}

// A failed date still costs its photos. A couple paying 5000 with photos at 1000, plus a failed
// date with photos at 800, gives sumReward 5000, total_cost 1800, success_num 1 and today_margin
// 3200.
void Result_pop::sumUp() {
    for (const ResultData& result : myResults) {
        total_cost += result.getKakouCost();
        if (result.getResultProperty() != ResultData::RESULT_FAILED) {
            sumReward += result.getReward();
            ++success_num;
        }
    }
    today_margin = sumReward - total_cost;
}

void Result_pop::onSheetCue(const std::string& cue) {
    // Hands the field back so that the margin can be coloured in the same statement.
    const auto write = [this](const std::string& line, const std::string& amount) -> TextField& {
        auto& field = _animation.child<TextField>(line + ".in_txt");
        field.setText(amount);
        return field;
    };
    if (cue == "ad")
        call_ad_rectangle();
    else if (cue == "reward")
        write("normaMC", MyUtil::yen(sumReward));
    else if (cue == "cost")
        // The sheet reads as a receipt: the photos are taken off the fees, so their line carries a minus sign.
        write("seikouritsuMC", (total_cost > 0 ? "−" : "") + MyUtil::yen(total_cost));
    else if (cue == "margin")
        write("totalMC", MyUtil::yen(today_margin))
            .setTextColor(*Color::parse(today_margin < 0    ? "#FF0000"
                                        : today_margin == 0 ? "white"
                                                            : "gold"));
}

void Result_pop::play_loop() {
    if (!startFlg)
        return;
    shosai_pop.play_loop();
    tw_btn.visible = _animation.isAtLastFrame();
    // These two also stay hidden while the wheel is open, so it cannot be opened a second time or
    // the sheet closed beneath it.
    if (_animation.isAtLastFrame())
        shosai_btn.visible = standby_btn.visible = !shosai_pop.startFlg;
    // The wheel covers the sheet, which then need not be drawn.
    _animation.alpha = shosai_pop.startFlg && shosai_pop.isAtLastFrame() ? 0 : 1;
}

void Result_pop::call_ad_rectangle() {
    ad.show();
}

std::string Result_pop::boast() const {
    // Tested before the margin, so a day without a couple gets this line whatever the photos cost.
    if (success_num == 0)
        return "本日の売上げはナシ！！ひぃ～！社長に怒られる～！！";
    const std::string takings = "本日の売上げは" + MyUtil::yen(today_margin);
    if (today_margin > 0)
        return takings + "で" + std::to_string(success_num) + "組の新たなカップルが誕生しました";
    return takings + "の赤字！！やべぇよ・・・どうしよ・・・";
}

void Result_pop::openWheel() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    shosai_pop._start(myResults, [this] { call_ad_rectangle(); });
    // The ad rests while the wheel is open; the callback handed over above shows it again on the
    // way back.
    ad.stop();
}

void Result_pop::_end() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    ad.stop();
    myClickManager.removeEventListenerAll(*this);
    to_stop();
    // Comes last, so that the scene finds the sheet closed and its buttons released.
    scene.notifyCloseResult();
}

void Result_pop::_remove() {
    _animation.stop();
    blocker->_remove();
    // The sheet can go while the wheel is open, so the wheel's sound and back button are released
    // here too.
    shosai_pop._remove();
}

} // namespace vumo
