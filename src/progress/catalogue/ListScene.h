#pragma once

#include "frame/IFScene.h"
#include "frame/MyScroll.h"
#include "progress/catalogue/GirlListMC.h"
#include "progress/catalogue/RealPhoto_pop.h"
#include "scouting/card/Get_pop.h"

namespace vumo {

/// The catalogue of all women, met or not, with a tab for each rank.
class ListScene : public IFScene {
public:
    ListScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override { stopLoop(); }
    void _fukki() override;

private:
    Clip& tab(int rank) const { return mytabs.child("rank" + std::to_string(rank)); }
    void layOut();
    void stretchScrollBar(double eachEnd);
    void addEvents();
    bool stepCards();
    bool serveRowTap();
    void refreshTabs();
    void buildList();
    void removeList();

    Clip& _header = child("_header");
    Clip& mytabs = child("mytabs");
    Clip& _container = child("_container");
    Clip& _masker = child("_masker");
    Get_pop& shousai_pop = bind<Get_pop>("shousai_pop");
    RealPhoto_pop& real_pop = bind<RealPhoto_pop>("real_pop");

    int viewRankNo = 1;
    /// The rank whose rows exist; 0 while there are none.
    int loadedRankNo = 0;
    std::vector<std::shared_ptr<GirlListMC>> myLists;
    std::optional<MyScroll> myScroll;
    double container_def_Y = 0;
};

} // namespace vumo
