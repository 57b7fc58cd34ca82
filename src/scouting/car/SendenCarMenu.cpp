/*
 * Runs the car menu as a small state machine that play_loop moves on by one step per call:
 * opening, open, then the rest of the dialog's frames until it stops. Starting sets the area
 * before it reloads, because the reload derives from it what the car button may do, and the
 * listeners are added last because they dim the button by that result. Sending the car starts a
 * second popup on top, and this menu stands still until that one has ended.
 */
#include "scouting/car/SendenCarMenu.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"

namespace vumo {

namespace {

constexpr int OPEN_FRAME = 12;

} // namespace

SendenCarMenu::SendenCarMenu(ClipSource source) : Base_pop(source), feed(_in, *main.ad_feed2, "feed_waku", "feed_80") {
    setSynchroBgAlpha(child<DisplayObject>("_bg"), *this);
}

void SendenCarMenu::_start(int area) {
    to_start();
    statsFlg = Status::Opening;
    loadAreaNo = area;
    _dialog.gotoAndStop(2);
    feed.prepare();
    close_btn.visible = false;
    _reload();
    addEvents();
}

void SendenCarMenu::addEvents() {
    // Being public, this can be called at other times than the start. The test refuses when the
    // menu is not running or is already on its way out, so that leaving cannot be undone by new
    // listeners.
    if (!startFlg || statsFlg > Status::Open)
        return;
    myClickManager.addEventListener(close_btn, [this] { _close_btn(); });
    myClickManager.addEventListener(car_btn, [this] { _car_btn(); });
    myClickManager.setDimmed(car_btn, unlockFlg != Car::Ready);
}

void SendenCarMenu::_reload() {
    using Shown = CarTripText::Shown;
    const AreaCar car(loadAreaNo);
    Shown text = Shown::PlannedTrip;
    // The first condition that holds decides, so a car at the top level is shown as such whatever
    // its stamp and price say.
    if (car.isRetired()) {
        unlockFlg = Car::TopLevel;
        text = Shown::TopLevel;
    } else if (car.isOut()) {
        unlockFlg = Car::Out;
        text = Shown::TimeLeft;
    } else if (!car.isAffordable()) {
        unlockFlg = Car::ShortOfMoney;
    } else if (car.isOpened()) {
        unlockFlg = Car::Ready;
    } else {
        unlockFlg = Car::Locked;
        text = Shown::Nothing;
    }
    tripText.show(text, car);
    costRp.replace({{"XX", car.price()}});
    senden_cost_txt.visible = unlockFlg != Car::TopLevel;
    // A car on its way has no button; junkaiMC takes its place. A locked area hides the whole of
    // menuMC, with the price and button in it, and shows lockMC instead.
    car_btn.visible = unlockFlg != Car::Out;
    _in.child("menuMC.junkaiMC").visible = unlockFlg == Car::Out;
    _in.child("menuMC").visible = unlockFlg != Car::Locked;
    _in.child("lockMC").visible = unlockFlg == Car::Locked;
}

void SendenCarMenu::play_loop() {
    if (!startFlg)
        return;
    Base_pop::play_loop();
    start_pop.play_loop();
    if (start_pop.startFlg)
        return;
    if (statsFlg == Status::Opening) {
        // The dialog starts at frame 2, so ten calls bring it to frame 12 and the eleventh opens
        // the menu.
        if (_dialog.currentFrame() < OPEN_FRAME)
            return _dialog.nextFrame();
        statsFlg = Status::Open;
        close_btn.visible = true;
    } else if (statsFlg == Status::Open) {
        feed.show();
    } else {
        // Departing arrives here once start_pop has ended, and from then on it is an ordinary
        // closing.
        statsFlg = Status::Closing;
        _dialog.isAtLastFrame() ? to_stop() : _dialog.nextFrame();
    }
}

void SendenCarMenu::_car_btn() {
    // The button has its listener in every state and is merely dimmed, so this test is what keeps
    // a car that is not ready from being paid for.
    if (unlockFlg != Car::Ready)
        return;
    AreaCar(loadAreaNo).send("宣伝カー出発::ScoutScene::SendencarMenu.car_btn");
    leaveFor(Status::Departing);
    start_pop._start();
}

void SendenCarMenu::_close_btn() {
    if (statsFlg == Status::Open)
        leaveFor(Status::Closing);
}

// The common way out. Dropping the listeners at once keeps a second tap from paying for another
// trip while the dialog still plays.
void SendenCarMenu::leaveFor(Status next) {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    myClickManager.removeEventListenerAll(*this);
    feed.stop();
    statsFlg = next;
}

} // namespace vumo
