#pragma once

#include "day/Judgement.h"
#include "day/claim/CheatDie.h"
#include "day/claim/MyDice.h"
#include "frame/Base_pop.h"
#include "frame/TextReplace.h"

namespace vumo {

class Claim_pop;

/// The dice battle that settles a complaint: three dice, each stopped by a tap. Ten or more wins; a triple wins double.
class Battle_pop : public Base_pop {
public:
    static constexpr int ROLL_NUM = 3;

    Battle_pop(ClipSource source, Claim_pop& owner);

    void _start();
    void play_loop() override;
    void tutorialSpIkasama() { cheat.use(); }
    Judgement getJudge() const { return judgement; }

    /// The verdict has been tapped away. The owner clears it.
    bool endFlg = false;

private:
    enum class Phase { Table = 1, Title, Dice, Sum, Verdict, Waiting, Ended };

    void _reset();
    void layTable();
    void showTitle();
    void rollDice();
    void notifyClick(MyDice& die);
    void judge();
    void showSum();
    void showVerdict();

    Claim_pop& parentMC;
    Clip& tableMC = child("tableMC");
    Clip& kanbanMC = child("kanbanMC");
    Clip& kurumeroMC = child("kurumeroMC");
    Clip& midashiMC = child("midashiMC");
    Clip& searchLightMC = child("searchLightMC");
    Clip& kekkaMC = child("kekkaMC");
    Clip& sikiMC = child("kekkaMC.sikiMC");
    Clip& zoroBonusMC = child("zoroBonusMC");
    Clip& winMC = child("winMC");
    Clip& loseMC = child("loseMC");
    Clip& showerMC = child("showerMC");
    DisplayObject& closeTapArea = child<DisplayObject>("closeTapArea");
    std::array<Clip*, ROLL_NUM> stopMarks{&child("stMC1"), &child("stMC2"), &child("stMC3")};
    TextReplace sikiRp{sikiMC.child<TextField>("_in.siki_txt")};
    std::shared_ptr<CubeView> view;
    std::vector<MyDice> myDices;
    CheatDie cheat;

    Phase _phase = Phase::Table;
    Judgement judgement = JUDGE_NONE;
    /// A rigged battle: the later dice follow the first.
    bool forceFlg = false;
};

} // namespace vumo
