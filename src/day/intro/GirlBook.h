#pragma once

#include "day/intro/GirlIchiranMC.h"

namespace vumo {

/// The book from which a woman is picked for a customer: a page of eight cells for each rank.
class GirlBook : public GameClip {
public:
    GirlBook(ClipSource source, Clip& pen);

    /// Opens on the page last shown. `mayPick` is asked at each tap on a cell.
    void open(const ManDataMasta& customer, bool inTutorial, std::function<bool()> mayPick);
    /// Marks the woman who has been tapped since the last call, and gives her; null if there is none.
    const WomanDataMasta* takeChoice();
    void turnToRequestedPage();

private:
    void loadPage();
    /// Whether the cell was picked: only a woman of the club can be.
    bool pick(GirlIchiranMC& cell);
    void requestPage(int rank);

    Clip& penMC;
    Clip& redFrame = child("redFrame");
    TextField& reward_txt = child<TextField>("hoshuMC.reward_txt");
    std::vector<GirlIchiranMC*> cells;
    std::vector<Clip*> tabs;

    const ManDataMasta* man = nullptr;
    bool tutorialFlg = false;
    int pageNo = 1;
    int loadedRankPageNo = 1;
    GirlIchiranMC* selected = nullptr;
};

} // namespace vumo
