#pragma once

#include "day/claim/Battle_pop.h"
#include "runtime/display/Bitmap.h"

#include <deque>

namespace vumo {

class GameScene;

/// The complaint call: the man has his say, the dice decide, and he, and after a loss she too, has the last word.
class Claim_pop : public Base_pop {
public:
    Claim_pop(ClipSource source, GameScene& day);

    void _start(const ManDataMasta& caller, const WomanDataMasta& date, int plan);
    void play_loop() override;
    Judgement getResult() const { return battleResult; }
    void resetResult() { battleResult = JUDGE_NONE; }
    bool isBattleOpen() const { return battle_pop.startFlg; }
    void tutorialSpIkasama() { battle_pop.tutorialSpIkasama(); }

    /// From the battle: the dice can be stopped now; a triple has doubled the fee.
    void explainDice();
    void playTwiceMC();

private:
    enum class Phase { Alarm = 1, Complaint, Battle, LastWords };

    /// One side of the call.
    struct Speaker {
        Clip& box;
        Clip& holder;
        Bitmap& photo;
        const BasicCharactorData* person = nullptr;
    };

    struct Line {
        Speaker* speaker;
        std::string text;
    };

    void soundAlarm();
    void takeVerdict();
    void say(const Line& line);
    void tap();
    void _stop();

    GameScene& scene;
    Clip& hasseiMC = child("hasseiMC");
    Clip& thunderMC = child("thunderMC");
    Clip& hoshuMC = child("hoshuMC");
    Clip& twiceMC = child("hoshuMC.twiceMC");
    Clip& talkBoxies = child("talkBoxies");
    Clip& say_tw_btn = talkBoxies.child("say_tw_btn");
    Speaker him{talkBoxies.child("forMan"), talkBoxies.child("manBmpContainer"),
                talkBoxies.child<Bitmap>("manBmpContainer.photo")};
    Speaker her{talkBoxies.child("forWoman"), talkBoxies.child("_womContainer"),
                talkBoxies.child<Bitmap>("_womContainer.womanBmpContainer.photo")};
    Battle_pop& battle_pop = bind<Battle_pop>("battle_pop", *this);

    Phase _phase = Phase::Alarm;
    const ManDataMasta* man = nullptr;
    const WomanDataMasta* woman = nullptr;
    Judgement battleResult = JUDGE_NONE;
    bool tutorialFlg = false;
    std::optional<Line> shownLine;
    std::deque<Line> lastWords;
    bool nextLineIsDue = false;
};

} // namespace vumo
