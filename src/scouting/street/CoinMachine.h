#pragma once

#include "scouting/street/PopupPool.h"

#include <deque>

namespace vumo {

class HeaderMC;
class Main;

/// The street's vending machine, which coughs up coins when it is hit often enough, and the coins that lie about.
class CoinMachine {
public:
    static constexpr int EXIST_COIN_LIMIT = 30;

    CoinMachine(Clip& streetClip, HeaderMC& header);

    /// Registers the machine and every lying coin.
    void addEvents();
    void coin_start(int rank, int count);
    void collectAll();
    /// Adds what has to be drawn in the order of its depth.
    void listFigures(std::vector<DisplayObject*>& figures) const;

private:
    struct Coin {
        std::shared_ptr<Clip> clip;
        int myID;
        int myRank;
    };

    static constexpr int TAPS_PER_DROP = 11;
    static constexpr int MONEY_MC_NUM = 6;
    static constexpr int ROLL_FRAMES = 20;

    void _tapMachine();
    void dropCoin(int rank);
    void listenTo(const Coin& coin);
    void collectCoin(int id);
    int coin_nums() const { return static_cast<int>(dropCoins.size()); }

    Main& main;
    Clip& street;
    HeaderMC& _header;
    Clip& machine = street.child("machine");
    Clip& machineTouchArea = street.child("machineTouchArea");
    DisplayObject& drop_pt = machine.child<DisplayObject>("drop_pt");
    PopupPool moneyArray{street, "AddMoneyMC", "coin_txt", MONEY_MC_NUM};

    /// The oldest comes first.
    std::deque<Coin> dropCoins;
    int machine_tapCnt = 0;
    int coinID = 1;
};

} // namespace vumo
