/*
 * Shows the women of one rank as a scrolling list and opens a card over it when a row is tapped.
 * Callbacks do little but set values: a tab sets viewRankNo, a row raises its own flags, and
 * play_loop acts on them in a fixed order. An advertisement halts everything, then an open card
 * holds back row taps and tab changes, and last the list is rebuilt if its rank differs from the
 * loaded one. _remove silences the scene, while _delete gives up the rows and the cards.
 */
#include "progress/catalogue/ListScene.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"
#include "services/ads/AdManager.h"

#include <utility>

namespace vumo {

namespace {

constexpr int RANKS = 5;
/// The rows show this much further, so that they slide in under the tabs.
constexpr double MASK_OVERLAP = 15;

void hangFromOrigin(DisplayObject& background, double height) {
    background.setHeight(height);
    background.y = height / 2;
}

} // namespace

ListScene::ListScene() : IFScene("ListScene") {
    layOut();
    _header.child<TextField>("have_txt").setText(MyUtil::Han2Zen(savedata.getGirlKaihouSUM()));
    _header.child<TextField>("all_txt").setText(MyUtil::Han2Zen(Pro::WOMAN_TABLE_NUMS));
    refreshTabs();
}

// The header moves up and the tabs move down by the same amount, and the list fills what lies
// between their facing edges. Both are moved first, because `top` and `bottom` are taken from
// their new places.
void ListScene::layOut() {
    _header.y -= pro.displayDifferHeight;
    mytabs.y += pro.displayDifferHeight;
    const double top = _header.y + _header.height() / 2;
    const double bottom = mytabs.y - mytabs.height() / 2;
    container_def_Y = _container.y = _masker.y = top;
    hangFromOrigin(_container.child<DisplayObject>("_bg"), bottom - top);
    hangFromOrigin(_masker.child<DisplayObject>("_bg"), bottom - top + MASK_OVERLAP);
    _container.setMask(&_masker);
    stretchScrollBar(pro.displayDifferHeight);
}

void ListScene::stretchScrollBar(double eachEnd) {
    child("depth_ue").y -= eachEnd;
    child("_bar").y -= eachEnd;
    child("depth_shita").y += eachEnd;
    // The track grows at both ends about its middle, hence twice the amount: with 40 for each end,
    // a part 500 high becomes 580.
    for (const auto& part : child("depthArea").children())
        part->setHeight(part->height() + 2 * eachEnd);
}

void ListScene::_start() {
    soundMaster.playBGM(SoundMaster::BGM_LIST);
    main.ad_fotter->_start();
    addEvents();
}

// No rank has the number 0, so the next free step finds a difference and buildList makes new rows
// and a new scroller. The list therefore returns to its top, with the same tab chosen.
void ListScene::_fukki() {
    soundMaster.playBGM(SoundMaster::BGM_LIST);
    addEvents();
    // Waiting has cost the rows and the scroll bar their taps.
    loadedRankNo = 0;
}

void ListScene::addEvents() {
    startLoop();
    myClickManager.addEventListener(_header.child("back_btn"), [this] {
        soundMaster.playSE(SoundMaster::SE_CLICK);
        main.sceneController->goBack(SceneId::StandbyScene);
    });
    for (int rank = 1; rank <= RANKS; ++rank) {
        myClickManager.addEventListener(tab(rank), [this, rank] {
            // Only the wish is noted. The rows are replaced in play_loop, so a tab tapped while a
            // card is open takes effect once the card has closed.
            soundMaster.playSE(SoundMaster::SE_CLICK);
            viewRankNo = rank;
        });
    }
}

void ListScene::play_loop() {
    if (main.adManager->_is_disp_interAdMC())
        return;
    if (myScroll)
        myScroll->play_loop();
    if (stepCards() || serveRowTap())
        return;
    refreshTabs();
    if (viewRankNo != loadedRankNo)
        buildList();
}

/// Says whether one of the cards is open.
bool ListScene::stepCards() {
    // Only Open holds the scene back. In the step that ends the photo's closing, play_loop has
    // already made it Closed, and the scene goes on at once.
    real_pop.play_loop();
    if (real_pop.startFlg == RealPhoto_pop::State::Open)
        return true;
    shousai_pop.play_loop();
    return shousai_pop.startFlg;
}

/// Opens a card for the first row that asks for one, and says whether there was such a row.
bool ListScene::serveRowTap() {
    // One request is served in a step. Flags of later rows stay raised and are served after the
    // card has closed, unless the rows are rebuilt first.
    for (const auto& row : myLists) {
        if (std::exchange(row->clickFlg, false)) {
            shousai_pop._start(row->myDataIndex, false);
            return true;
        }
        if (std::exchange(row->photoClickFlg, false)) {
            real_pop._start(pro.getWomanTableData(row->myDataIndex), MyUtil::getGlobalPoint(*row));
            return true;
        }
    }
    return false;
}

void ListScene::refreshTabs() {
    for (int rank = 1; rank <= RANKS; ++rank)
        tab(rank).gotoAndStop(rank == viewRankNo ? "onFrame" : "offFrame");
}

void ListScene::buildList() {
    // The old rows go first, which also starts the names again from "row1", as these are numbered
    // by the size of myLists.
    removeList();
    loadedRankNo = viewRankNo;
    double top = 0;
    for (const WomanDataMasta* woman : pro.getWomanList(viewRankNo)) {
        const auto row = _container.addNew<GirlListMC>("row" + std::to_string(myLists.size() + 1));
        row->setData(*woman);
        row->setClick();
        // A row's origin is at its middle: rows 100 high stand at 50, 150, 250 and so on.
        row->y = top + row->height() / 2;
        top += row->height();
        myLists.push_back(row);
    }
    // The container may still be scrolled from the last list, so it is put back before the new
    // scroller takes hold of it.
    _container.y = container_def_Y;
    myScroll.emplace(_container, &child("_bar"), &child("depthArea"), &child("depth_ue"), &child("depth_shita"));
    myScroll->run();
}

void ListScene::removeList() {
    for (const auto& row : myLists) {
        // Listeners go before the row does, for their callbacks point into it, and clearing
        // myLists drops this scene's last hold on it.
        row->_remove();
        row->removeFromParent();
    }
    myLists.clear();
    if (myScroll)
        myScroll->_remove();
    myScroll.reset();
}

void ListScene::_remove() {
    stopLoop();
    main.adManager->_adStopAll();
    soundMaster.stopBGM();
}

void ListScene::_delete() {
    removeList();
    shousai_pop._remove();
    real_pop._remove();
    bitmapDataMaster.formatRealImages();
}

} // namespace vumo
