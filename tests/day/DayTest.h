#pragma once

#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/GameScene.h"
#include "frame/Main.h"
#include "support/GameTest.h"

#include <numeric>

namespace vumo {

/// Plays business days by taps, with all forty women in the club.
class DayTest : public GameTest {
protected:
    void openClub(const std::string& moreKeys = "\"money\":1000000") {
        std::vector<int> everyone(40);
        std::iota(everyone.begin(), everyone.end(), 1);
        startAt(SceneId::GameScene, holding(everyone) + "," + moreKeys);
    }

    GameScene& day() const { return dynamic_cast<GameScene&>(game->get("")); }

    /// From the man's arrival to the open plan menu.
    void pick(int womanNo) {
        waitAndTap("shoukai_pop._animation.touchArea");
        const WomanDataMasta& woman = main().pro->getWomanTableData(womanNo);
        waitAndTap(BOOK + "mytabs.rank" + std::to_string(woman.getRank()));
        step();
        const Pro::WomanList& page = main().pro->getWomanList(woman.getRank());
        tap(BOOK + "list" + std::to_string(std::ranges::find(page, &woman) - page.begin() + 1));
        stepUntil([&] { return game->canTap(planButton(1)); });
        step(10);
    }

    /// From the open plan menu to the man's leaving the counter.
    void choose(int plan) {
        tap(planButton(plan));
        stepUntil([&] { return isShown("shoukai_pop._animation.produceWomanMC"); });
        tap("shoukai_pop._animation.touchArea");
        step();
    }

    /// Introduces the next man, and waits for his date to begin; with `call` he will phone.
    void beginDate(int womanNo, int plan, bool call) {
        pick(womanNo);
        choose(plan);
        luck.queued = {call ? RiggedRandom::HIGHEST : RiggedRandom::LOWEST};
        if (call)
            luck.queued.push_back(RiggedRandom::LOWEST);
        stepUntil([&] { return luck.queued.empty(); });
    }

    void beginBattle(bool rigged = false) {
        waitAndTap("tel_icon");
        stepUntil([&] { return isShown("claim_pop.talkBoxies.forMan"); });
        luck.always = rigged ? RiggedRandom::LOWEST : 0.5;
        tap("claim_pop.talkBoxies.tapArea");
        luck.always.reset();
        stepUntil([&] { return isShown(BATTLE + "stMC1"); });
    }

    void stopDice(std::array<int, 3> pips) {
        for (int die = 0; die < 3; ++die) {
            luck.queued = {(pips[die] - 0.5) / 6};
            game->tap(Point{320 + (die - 1) * 208.0, 540});
            step();
        }
    }

    /// Taps the verdict and the last words away, and gives the number of taps that the words took.
    int hangUp() {
        waitAndTap(BATTLE + "closeTapArea");
        int taps = 0;
        for (step(8); isShown("claim_pop"); step(8), ++taps)
            tap("claim_pop.talkBoxies.tapArea");
        return taps;
    }

    void waitForOutcome() {
        stepUntil([&] { return isShown("tops.getsMC") || isShown("tops.sp_getsMC") || isShown("tops.fumanMC"); });
    }

    static std::string planButton(int plan) { return MENU + "underMenu.btn" + std::to_string(plan) + ".btnMC"; }

    static inline const std::string BOOK = "shoukai_pop.shoukai_interface._book.";
    static inline const std::string MENU = "shoukai_pop.kakou_menu._dialog._in.";
    static inline const std::string BATTLE = "claim_pop.battle_pop.";
    static inline const std::string SHEET = "result_pop._animation.";
};

} // namespace vumo
