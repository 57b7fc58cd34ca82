/*
 * Holds what the car menu keeps between frames: how far the popup has got, what the car of the
 * chosen area allows, and the clips that show it.
 */
#pragma once

#include "scouting/car/AreaCar.h"
#include "scouting/car/SendenStart_pop.h"
#include "services/ads/RectangleAd.h"

namespace vumo {

/// The street's menu for sending its advertising car.
class SendenCarMenu : public Base_pop {
public:
    explicit SendenCarMenu(ClipSource source);

    void _start(int area);
    void play_loop() override;
    void _remove() override { start_pop._remove(); }
    void addEvents();

private:
    // The order counts: addEvents takes everything after Open as leaving.
    enum class Status { Opening = 1, Open, Closing, Departing };
    enum class Car { Locked = 0, Ready, TopLevel, ShortOfMoney, Out };

    void _reload();
    void _car_btn();
    void _close_btn();
    void leaveFor(Status next);

    // Members are initialised in this order, and later ones use earlier ones: costRp needs
    // senden_cost_txt, and tripText and feed need _in.
    Clip& _dialog = child("_dialog");
    Clip& _in = child("_dialog._in");
    Clip& car_btn = _in.child("menuMC.car_btn");
    Clip& close_btn = _in.child("close_btn");
    SendenStart_pop& start_pop = bind<SendenStart_pop>("start_pop");
    TextField& senden_cost_txt = _in.child<TextField>("menuMC.senden_cost_txt");
    TextReplace costRp{senden_cost_txt};
    CarTripText tripText{_in};
    RectangleAd feed;

    Status statsFlg = Status::Opening;
    Car unlockFlg = Car::Locked;
    int loadAreaNo = 1;
};

} // namespace vumo
