#pragma once

#include "frame/AlignBar.h"
#include "frame/GameClip.h"
#include "frame/TextReplace.h"

namespace vumo {

class GameScene;

/// The bar at the top of the day, the street and the hub: the money, the day, and what else its scene needs.
class HeaderMC : public GameClip {
public:
    explicit HeaderMC(ClipSource source);

    /// The day shows its clock and quota, the street its area. A header that is told neither is the hub's.
    void setUser(const GameScene& day);
    void setStreetUser();

    void play_loop();
    /// Rolls the shown money to an amount that is in the save state already. A roll under way goes on from where it is.
    void setMoneyLoopProperty(double oldMoney, double newMoney, int steps);
    void _reloadAll();
    void _fukki() { _reloadAll(); }
    void area_reload();

    DisplayObject& setting_btn = child<DisplayObject>("setting_btn");

private:
    struct Roll {
        double dummy_money;
        double goal_money;
        double dummyPerFrame;
    };

    void roll_loop();
    void showMoney(double amount);
    void clock_reload();
    void norma_reload();

    TextField& val_txt = child<TextField>("moneyMC.val_txt");
    TextField& day_txt = child<TextField>("daysMC.day_txt");
    TextField& time_txt = child<TextField>("clock_bar.time_txt");
    TextField& area_txt = child<TextField>("areaMC.area_txt");
    Clip& debtMC = child("debtMC");
    Clip& clock_bar = child("clock_bar");
    Clip& normaMC = child("normaMC");
    Clip& areaMC = child("areaMC");
    AlignBar myAlign{val_txt, child<DisplayObject>("moneyMC.money_icon"), Align::Start,
                     &child<DisplayObject>("moneyMC.plate")};
    TextReplace debtRp{debtMC.child<TextField>("debt_txt")};
    TextReplace countRp{areaMC.child<TextField>("count_txt")};

    /// The day that this is the header of, and so outlives it.
    const GameScene* myUser = nullptr;
    std::optional<Roll> roll;
    int memento_norma = -1;
};

} // namespace vumo
