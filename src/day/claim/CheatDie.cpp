/*
 * Carries the cheat from the button to the end of its effect. Both the button and use() merely
 * mark the effect as due; play_loop() then starts the clip, calls `swapDice` at the clip's first
 * label and hides the clip at its end. The wait between two uses is read from the save state, not
 * counted here.
 */
#include "day/claim/CheatDie.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "runtime/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/ports/Clock.h"

namespace vumo {

CheatDie::CheatDie(Clip& battle, std::function<void()> onSwap)
    : main(Main::getInstance()), ikasama_btn(battle.child("ikasama_btn")),
      ikasamaEffectMC(battle.child("ikasamaEffectMC")), swapDice(std::move(onSwap)) {
    ikasama_btn.y += main.pro->displayDifferHeight;
}

void CheatDie::offer() {
    effect = Effect::Unused;
    ikasamaEffectMC.visible = false;
    main.myClickManager->addEventListener(ikasama_btn, [this] { _ikasama_btn(); });
    ikasama_stats_check();
}

void CheatDie::withdraw() {
    main.myClickManager->removeEventListener(ikasama_btn);
}

void CheatDie::use() {
    // A second call in the same battle changes nothing; only offer() makes the cheat unused again.
    if (!isInUse())
        effect = Effect::Due;
}

void CheatDie::play_loop() {
    // The button's state and countdown are refreshed once in `DESIGN_RATE` frames, not on each
    // one.
    ika_ch_frCnt = (ika_ch_frCnt + 1) % Stage::DESIGN_RATE;
    if (ika_ch_frCnt == 0)
        ikasama_stats_check();
    if (effect == Effect::Due) {
        effect = Effect::Playing;
        ikasamaEffectMC.visible = true;
        ikasamaEffectMC.gotoAndPlay(2);
        main.soundMaster->playSE(SoundMaster::SE_IKASAMA);
    }
    // Tests for the label's frame or later, so the exchange is not lost if the clip has run past
    // it. The change of state keeps it to one call.
    if (effect == Effect::Playing && ikasamaEffectMC.currentFrame() >= ikasamaEffectMC.labels().front().frame) {
        effect = Effect::Swapped;
        swapDice();
    }
    if (effect == Effect::Swapped && ikasamaEffectMC.isAtLastFrame()) {
        effect = Effect::Done;
        ikasamaEffectMC.visible = false;
    }
}

void CheatDie::ikasama_stats_check() {
    const std::int64_t rest = main.savedata->getIkasamaRecastSec();
    canIkasamaFlg = rest == 0 && !isInUse();
    main.myClickManager->setDimmed(ikasama_btn, !canIkasamaFlg);
    const auto time = MyUtil::secToArray(rest);
    ikasama_btn.child<TextField>("time_txt")
        .setText(rest == 0 ? "使用できます" : "あと" + time[1] + ":" + time[2] + "で使用可能");
}

void CheatDie::_ikasama_btn() {
    // `canIkasamaFlg` may be out of date until the next refresh, so isInUse() is asked too; a
    // quick second tap would otherwise pass.
    if (!canIkasamaFlg || isInUse())
        return;
    main.soundMaster->playSE(SoundMaster::SE_CLICK);
    use();
    main.savedata->setIkasamaTS(static_cast<double>(stage().ports.clock.nowMs()));
}

} // namespace vumo
