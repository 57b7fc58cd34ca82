#pragma once

#include "frame/IFScene.h"
#include "progress/chat/ChatLog.h"
#include "progress/chat/Hensai_pop.h"
#include "progress/chat/Prof_pop.h"

namespace vumo {

/// The messenger chat in which the player repays the boss, step by step, up to the ending.
class HensaiScene : public IFScene {
public:
    HensaiScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override { stopLoop(); }
    void _fukki() override;

private:
    /// What the player has said and the boss has yet to answer.
    enum class Topic { None = 0, MoneyReady = 1, SmallTalk = 2, Paid = 3, NotPaid = 4 };
    enum class Menu { Closed = 0, Opening = 1, Open = 2, Closing = 3 };

    void addEvents();
    void _reloadAll();
    bool isPaidOff() const;

    void _back_btn();
    void _kaiwa_btn();
    void _tapKaiwaMenu(Topic choice);
    void fotter_animation_loop();
    void hideHint();

    void say(Topic topic, std::string_view line);
    void awaitAnswer();
    void toShachoHensin(Topic topic);
    void announceReward();

    void countDownToDialog();
    void toAfter_HensaiPop(Hensai_pop::Result result);
    void playPayEffect();

    void checkGameClear();
    void countDownToEnding();

    Clip& _header = child("_header");
    Clip& payEffect = child("_header.payEffect");
    Clip& _fotter = child("_fotter");
    Clip& btn1 = child("_fotter._in.btn1");
    Clip& btn2 = child("_fotter._in.btn2");
    /// The hint that points at the talk button.
    Clip& letMC = child("letMC");
    Clip& bgEffect = child("bgEffect");
    ChatLog& _talkContainer = bind<ChatLog>("_talkContainer");
    Hensai_pop& hensai_pop = bind<Hensai_pop>("hensai_pop");
    Prof_pop& prof_pop = bind<Prof_pop>("prof_pop");

    Menu fotterOpenFlg = Menu::Closed;
    Topic kaiwa_statsFlg = Topic::None;
    int hensin_wait_cnt = 0;
    /// The repayment dialog is due.
    bool hensai_popOpenFlg = false;
    int hensai_pop_intervalCnt = 0;
    /// The countdown to the ending runs.
    bool gameClearFlg = false;
    int delay_cnt = 0;
};

} // namespace vumo
