/*
 * Turns taps on the machine into falling coins and coins into money. Each full round of counted
 * taps draws a rank and a number of coins, and every coin is entered in dropCoins with an ID of
 * its own, by which its listener finds it again. All gains go through collectCoin, whether a coin
 * is picked up, pushed out by newer ones or gathered by collectAll.
 */
#include "scouting/street/CoinMachine.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/HeaderMC.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "scouting/street/Scatter.h"

namespace vumo {

namespace {

/// What a coin of one rank is worth, and how many of them fall at once.
struct CoinRank {
    int yen;
    int fewest;
    int most;
};

const OneBased<CoinRank> RANKS{{100, 3, 4}, {500, 2, 3}, {1000, 1, 2}};

int drawRank() {
    const int percent = MyUtil::xGetRandom(1, 100);
    // 1 to 5 gives rank 3, 6 to 25 gives rank 2 and 26 to 100 gives rank 1, which is 5, 20 and 75
    // numbers out of 100.
    if (percent <= 5)
        return 3;
    return percent <= 25 ? 2 : 1;
}

} // namespace

CoinMachine::CoinMachine(Clip& streetClip, HeaderMC& header)
    : main(Main::getInstance()), street(streetClip), _header(header) {}

void CoinMachine::addEvents() {
    main.myClickManager->addTapArea(machineTouchArea, [this] { _tapMachine(); });
    for (const Coin& coin : dropCoins)
        listenTo(coin);
}

void CoinMachine::_tapMachine() {
    // Taps on a full street are not counted towards the next drop.
    if (coin_nums() >= EXIST_COIN_LIMIT)
        return;
    main.soundMaster->playSE(SoundMaster::SE_MACHINE_BASH);
    machine.gotoAndPlay(1);
    if (++machine_tapCnt < TAPS_PER_DROP)
        return;
    machine_tapCnt = 0;
    const int rank = drawRank();
    coin_start(rank, MyUtil::xGetRandom(RANKS[rank].fewest, RANKS[rank].most));
}

void CoinMachine::coin_start(int rank, int count) {
    // Makes room by paying out the oldest coins: with 29 lying and 4 to fall, three are collected
    // and the street ends at 30. The test for an empty list ends the loop if the count alone
    // exceeds the limit.
    while (!dropCoins.empty() && coin_nums() + count > EXIST_COIN_LIMIT)
        collectCoin(dropCoins.front().myID);
    main.soundMaster->playSE(count > 2 ? SoundMaster::SE_MANY_COIN : SoundMaster::SE_ONE_COIN);
    for (int dropped = 0; dropped < count; ++dropped)
        dropCoin(rank);
}

void CoinMachine::dropCoin(int rank) {
    const auto clip = std::make_shared<Clip>(Pro::getCoinClass(rank)[MyUtil::xGetRandom(1, 2)]);
    clip->name = "coin" + std::to_string(coinID);
    street.addChildAt(clip, street.getChildIndex(machineTouchArea) + 1);
    const Point drop_p = drop_pt.localToGlobal();
    clip->x = drop_p.x + scatter(drop_pt.width());
    clip->y = drop_p.y + scatter(drop_pt.height());
    dropCoins.push_back({clip, coinID++, rank});
    listenTo(dropCoins.back());
}

void CoinMachine::listenTo(const Coin& coin) {
    // The listener keeps the ID and not a position, because positions shift when older coins leave
    // the list.
    main.myClickManager->addEventListenerOver(*coin.clip, [this, id = coin.myID] { collectCoin(id); });
}

void CoinMachine::collectCoin(int id) {
    const auto lying = std::ranges::find(dropCoins, id, &Coin::myID);
    // A copy, because erasing destroys the entry while the rank and the clip are still needed
    // below. The ID must belong to a lying coin, as the search result is used unchecked.
    const Coin coin = *lying;
    dropCoins.erase(lying);

    const int yen = RANKS[coin.myRank].yen;
    const double before = main.savedata->money();
    main.savedata->addMoney(yen);
    _header.setMoneyLoopProperty(before, main.savedata->money(), ROLL_FRAMES);

    main.myClickManager->removeEventListener(*coin.clip);
    coin.clip->removeFromParent();
    moneyArray.show("+" + std::to_string(yen) + "円", coin.clip->position());
}

void CoinMachine::collectAll() {
    while (!dropCoins.empty())
        collectCoin(dropCoins.front().myID);
}

void CoinMachine::listFigures(std::vector<DisplayObject*>& figures) const {
    figures.push_back(&machineTouchArea);
    for (const Coin& coin : dropCoins)
        figures.push_back(coin.clip.get());
}

} // namespace vumo
