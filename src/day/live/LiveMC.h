#pragma once

#include "data/ScheduleData.h"
#include "day/Judgement.h"
#include "day/live/ActorMC.h"
#include "frame/TextReplace.h"

namespace vumo {

class DatePanel;
class GameScene;

/// The live broadcast of a date: the two walk in and talk, the dice of fate or of the complaint decide, and they act
/// out how it went.
class LiveMC : public GameClip {
public:
    LiveMC(ClipSource source, const GameScene& day, DatePanel& owner);

    void setData(const ScheduleData& date, int telPercent);
    void _start();
    void play_loop();
    void _remove();

    /// Whether the man will phone during this date.
    bool willTelling() const { return telFlg; }
    bool isDecided() const { return scenerioPlayFlg == Phase::Decided; }
    /// Every sixth yell adds a percent.
    void pushYellBtn();

    bool startFlg = false;
    /// The first date of a game, whose phone always rings and rings until it is answered.
    bool tutorialFlg = false;
    Judgement afterBattleFlg = JUDGE_NONE;

private:
    enum class Phase { WalkingIn = 0, Talking = 1, Phone = 2, Decided = 3 };
    static constexpr int talk_interval = 72;
    static constexpr int battle_wait_interval = 240;

    void showSpot(int spot);
    bool drawPhoneCall(int telPercent, int plan) const;
    int percent() const { return default_seikou_percent + renda_percent; }
    void showPercent();
    bool hasWaited(int interval);
    void meet();
    void talk();
    bool waitForAnswer();
    void decide(bool success);
    void direct(bool wasDragging);
    void knock();
    void showBanner();
    void report();

    const GameScene& scene;
    DatePanel& panel;
    Clip& liveContainer = child("liveContainer");
    const DisplayObject& man_st_p = child<DisplayObject>("man_st_p");
    const DisplayObject& man_gl_p = child<DisplayObject>("man_gl_p");
    const DisplayObject& wom_st_p = child<DisplayObject>("wom_st_p");
    const DisplayObject& wom_gl_p = child<DisplayObject>("wom_gl_p");
    ActorMC& myActress = bind<ActorMC>("myActress", ActorMC::Role::Woman);
    ActorMC& myActor = bind<ActorMC>("myActor", ActorMC::Role::Man);
    Clip& successMC = child("successMC");
    Clip& failureMC = child("failureMC");
    Clip& knockMC = child("knockMC");
    Clip& seikouritsuMC = child("seikouritsuMC");
    TextReplace perRp{seikouritsuMC.child<TextField>("per_txt")};

    ScenerioData myScenerioData{"", ""};
    Phase scenerioPlayFlg = Phase::WalkingIn;
    int default_seikou_percent = 0;
    int renda_percent = 0;
    int renda_cnt = 0;
    int memento_write_seikouritsu = 0;
    bool telFlg = false;
    /// Steps spent talking, or with the phone ringing.
    int wait_cnt = 0;
    bool kekka = false;
    Clip* banner = nullptr;
};

} // namespace vumo
