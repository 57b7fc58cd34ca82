/*
 * Fills the cells with the women of one page and lets taps leave a request behind. The tap
 * handlers change only selected and pageNo; the owner's frame loop then calls takeChoice, which
 * marks the picked cell, and turnToRequestedPage, which reloads the cells.
 */
#include "day/intro/GirlBook.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"

#include <utility>

namespace vumo {

namespace {

constexpr int CELL_COUNT = 8;
constexpr int RANK_COUNT = 5;
constexpr Point PEN_OFFSET{30, -30};

} // namespace

GirlBook::GirlBook(ClipSource source, Clip& pen) : GameClip(source), penMC(pen) {
    for (int cell = 1; cell <= CELL_COUNT; ++cell)
        cells.push_back(&bind<GirlIchiranMC>("list" + std::to_string(cell)));
    for (int rank = 1; rank <= RANK_COUNT; ++rank) {
        tabs.push_back(&child("mytabs.rank" + std::to_string(rank)));
        tabs.back()->child<TextField>("rank_txt").setText(MyUtil::Han2Zen(rank));
    }
}

void GirlBook::open(const ManDataMasta& customer, bool inTutorial, std::function<bool()> mayPick) {
    man = &customer;
    tutorialFlg = inTutorial;
    selected = nullptr;
    for (GirlIchiranMC* cell : cells) {
        // mayPick is captured by copy because the parameter is gone when the taps come. It is
        // asked first, so a refused tap neither clicks nor replaces selected.
        myClickManager.addEventListener(cell->touchArea, [this, cell, mayPick] { return mayPick() && pick(*cell); });
    }
    for (int rank = 1; rank <= RANK_COUNT; ++rank)
        myClickManager.addEventListener(*tabs[rank - 1], [this, rank] { requestPage(rank); });
    loadPage();
}

void GirlBook::loadPage() {
    loadedRankPageNo = pageNo;
    const Pro::WomanList& women = pro.getWomanList(pageNo);
    for (int i = 1; i <= CELL_COUNT; ++i) {
        cells[i - 1]->visible = women.has(i);
        if (women.has(i))
            cells[i - 1]->setGirlData(*women[i], *man, tutorialFlg);
    }
    for (int rank = 1; rank <= RANK_COUNT; ++rank)
        tabs[rank - 1]->gotoAndStop(rank == pageNo ? "onFrame" : "offFrame");
    reward_txt.setText(MyUtil::yen(savedata.getCalcReward(*man, 1)));
    // The marks belong to a cell of the page before, so a fresh page starts without them.
    for (Clip* mark : {&redFrame, &penMC}) {
        mark->visible = false;
        mark->stop();
    }
}

bool GirlBook::pick(GirlIchiranMC& cell) {
    if (!savedata.getGirlKaihouFlg(cell.myData->getIndex()))
        return false;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    selected = &cell;
    return true;
}

void GirlBook::requestPage(int rank) {
    if (tutorialFlg)
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    pageNo = rank;
    // A pick not yet taken is dropped, since its cell is about to show another woman.
    selected = nullptr;
}

const WomanDataMasta* GirlBook::takeChoice() {
    // Each call sets the unpicked cells back, so the last choice loses its highlight the next time
    // this runs.
    for (GirlIchiranMC* cell : cells)
        cell == selected ? cell->toSelect() : cell->toNonSelect();
    if (!selected)
        return nullptr;
    penMC.moveTo(selected->localToGlobal(PEN_OFFSET));
    redFrame.moveTo(selected->position());
    for (Clip* mark : {&redFrame, &penMC}) {
        mark->visible = true;
        mark->gotoAndPlay(1);
    }
    // Emptying selected hands the choice out just once; otherwise the menu would open again for
    // the same tap.
    return std::exchange(selected, nullptr)->myData;
}

void GirlBook::turnToRequestedPage() {
    if (pageNo != loadedRankPageNo)
        loadPage();
}

} // namespace vumo
