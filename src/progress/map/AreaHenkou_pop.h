#pragma once

#include "progress/map/Idou_pop.h"
#include "scouting/car/AreaCar.h"
#include "scouting/car/SendenStart_pop.h"

namespace vumo {

/// An area's dialog on the map: how its scouting stands, its advertising car, and the way there.
class AreaHenkou_pop : public GameClip {
public:
    explicit AreaHenkou_pop(ClipSource source);

    void _start(int area);
    void play_loop();
    void _remove();

    bool hasLiveButtons() const { return startFlg && _step == Step::Open; }
    bool isDriving() const { return idou_pop.startFlg || senden_start_pop.startFlg; }

    bool startFlg = false;
    /// The tutorial allows only the move button.
    bool seigenFlg = false;
    /// A car has been paid for; the map takes this back.
    bool useMoneyFlg = false;
    /// The player has chosen to go there.
    bool stageChengeFlg = false;
    Clip& idou_btn = child("_dialog._in.idou_btn");

private:
    enum class Step { Opening = 1, Open, Closing, MoveRequested, Moving, Departing };

    void opening_loop();
    void closing_loop();
    void _stop();
    void _reloadAll();
    void reloadCarPanel();

    void _idou_btn();
    void _cancel_btn();
    void _car_btn();

    Clip& _bg = child("_bg");
    Clip& _dialog = child("_dialog");
    Clip& _in = child("_dialog._in");
    Clip& menuMC = _in.child("menuMC");
    Clip& cancel_btn = _in.child("cancel_btn");
    Clip& car_btn = menuMC.child("_menu.car_btn");
    Gauge& lvGauge = _in.bind<Gauge>("lvGauge");
    Idou_pop& idou_pop = bind<Idou_pop>("idou_pop");
    SendenStart_pop& senden_start_pop = bind<SendenStart_pop>("senden_start_pop");
    TextField& senden_cost_txt = menuMC.child<TextField>("_menu.senden_cost_txt");
    TextReplace costRp{senden_cost_txt};
    TextReplace countRp{_in.child<TextField>("count_txt")};
    CarTripText tripText{menuMC};

    const double def_bg_alpha = _bg.alpha;
    Step _step = Step::Opening;
    int selectAreaNo = 1;
    int update_cnt = 0;
};

} // namespace vumo
