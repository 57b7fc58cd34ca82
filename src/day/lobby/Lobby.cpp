/*
 * Runs one man's visit at a time: he is drawn, walks from the elevator to the counter, and leaves
 * by the elevator or the crane. customerExists holds back the wait for the next man until this one
 * is gone, while customerWalks tells whether the depth sort may run. The figure reports back
 * through toShoukai at the counter and notifyKaetta in the elevator.
 */
#include "day/lobby/Lobby.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/GameScene.h"
#include "day/lobby/Customer.h"
#include "day/lobby/Elevator.h"
#include "frame/Main.h"
#include "frame/Utility.h"

namespace vumo {

namespace {

constexpr int CLUB_FLOOR = 3;

} // namespace

Lobby::Lobby(GameScene& day)
    : elevator(day.bind<Elevator>("elevator")), inEV_pt(day.child<DisplayObject>("inEV_pt")),
      frEV_pt(day.child<DisplayObject>("frEV_pt")), front_pt(day.child<DisplayObject>("front_pt")), scene(day),
      wallMC(day.child("wallMC")), customer(day.addNew<Customer>("customer", *this)),
      crane(day, *Main::getInstance().soundMaster, [this] { customerExists = false; }) {}

void Lobby::customer_start() {
    // Taken out first, so that the elevator's index is read without him in the list and he lands
    // directly above it.
    customer->removeFromParent();
    scene.addChildAt(customer, scene.getChildIndex(elevator) + 1);
    customer->_reset();
    customer->setUserData(drawNextMan());
    customer->_start({&inEV_pt, &frEV_pt, &front_pt});
    elevator.playLight(CLUB_FLOOR);
    customerExists = customerWalks = true;
    sortByDepth();
    scene.expectCustomer(*customer->myData);
}

const ManDataMasta& Lobby::drawNextMan() {
    const Main& main = Main::getInstance();
    // A drawn entry leaves the list, so three entries serve three draws before a refill, and a new
    // chimeidoLv counts only from that refill.
    if (kaihouCustomersAry.empty())
        kaihouCustomersAry = main.pro->getCustomerListNoArray(main.savedata->chimeidoLv());
    if (kaihouCustomersAry.empty())
        return main.pro->getManTableData(1);
    kaihouCustomersAry = Utility::shuffle(kaihouCustomersAry);
    const int index = kaihouCustomersAry.back();
    kaihouCustomersAry.pop_back();
    return main.pro->getManTableData(index);
}

void Lobby::countTowardNextMan() {
    if (customerExists || ++wait_cnt < CUSTOMER_WAIT)
        return;
    wait_cnt = 0;
    customer_start();
}

void Lobby::stepCustomer(bool quick) {
    customer->play_loop(quick);
}

void Lobby::sort_loop() {
    // With sort_span at 2, counts 1 and 2 return and the third call sorts.
    if (++sort_cnt <= sort_span)
        return;
    sort_cnt = 0;
    sortByDepth();
}

void Lobby::sortByDepth() {
    if (customerWalks)
        Utility::sortY({&elevator, &wallMC, customer.get()}, scene);
}

void Lobby::toShoukai() {
    if (!scene.beginIntroduction(*customer->myData))
        sendBack();
}

void Lobby::sendOnDate(const WomanDataMasta& woman, int plan) {
    // The booking waits for notifyKaetta, so the woman's data must stay alive until he is back in
    // the elevator.
    introduced = {&woman, plan};
    sendBack();
}

void Lobby::sendBack() {
    customer->_start({&front_pt, &frEV_pt, &inEV_pt});
}

void Lobby::notifyKaetta() {
    if (introduced)
        scene.bookDate(*customer->myData, *introduced->woman, introduced->plan);
    introduced.reset();
    // Whatever the last sort said, he has to be behind the doors when they close.
    sortByDepth();
    // Cleared after the sort, which does nothing once customerWalks is false.
    customerExists = customerWalks = false;
}

void Lobby::toPickThrow() {
    // customerExists stays set until the crane's callback, so the wait for the next man does not
    // run while this one hangs.
    customerWalks = false;
    crane.toPickThrow(*customer);
}

} // namespace vumo
