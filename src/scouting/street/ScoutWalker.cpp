/*
 * Dresses a figure in its walking pictures, moves it along its route and runs the balloon it shows
 * on meeting the avatar. A setData call has to come first, because the mark and the balloon are
 * hung at the height of the picture. Each step serves the balloon, then the walk, then facing,
 * picture swap and alert. A chat cuts the step short after the balloon, so the figure stands still
 * until setAfterEmotion or another emotion ends it.
 */
#include "scouting/street/ScoutWalker.h"

#include "data/IppanMasta.h"
#include "data/Savedata.h"
#include "data/WomanDataMasta.h"
#include "frame/Main.h"
#include "frame/SoundMaster.h"

namespace vumo {

void ScoutWalker::setData(const WomanDataMasta& row) {
    myData = &row;
    setPictures(bitmapDataMaster.getWomanWalkImage(row.getSkinNo()));
    // With this flag set she gets neither mark nor alert, so takeAlert stays false for her.
    if (savedata.getGirlKaihouFlg(row.getIndex()))
        return;
    mark = addNew<Clip>("mark", savedata.isHadGirls(row.getIndex()) ? "ExMark" : "NewMark");
    mark->y = -myBmp.height();
    alertFlg = Alert::Armed;
}

void ScoutWalker::setData(const IppanMasta& row) {
    setPictures(bitmapDataMaster.getIppanWalkImage(row.getSkinNo()));
}

void ScoutWalker::setPictures(const Frames& pictures) {
    walkBmp = pictures;
    myBmp.picture = walkBmp[useBdNo];
}

void ScoutWalker::cross(Point from, Point to) {
    routeStart.moveTo(from);
    routeEnd.moveTo(to);
    // The route is passed as pointers, so its ends are members and not locals of this call.
    _start({&routeStart, &routeEnd});
}

void ScoutWalker::play_loop() {
    if (walkEndFlg)
        return;
    if (balloon)
        balloon->play_loop();
    const int balloonShown = balloon ? balloon->getPlayingDurationFrame() : 0;
    if (talking) {
        if (balloonShown > TALK_FRAMES)
            myUser.notifyTalkEnd(*this);
        return;
    }
    if (balloonShown > BALLOON_FRAMES)
        balloon->_stop();

    normal_loop();
    // normal_loop can end the walk, and an ended walker must not turn, swap pictures or ring.
    if (walkEndFlg)
        return;
    face();
    swapPicture();
    ringWhenInView();
}

void ScoutWalker::face() {
    if (mokutekichiMC)
        _container.scaleX = facingScale(forceMukiFlg, mokutekichiMC->x - x, _container.scaleX);
}

void ScoutWalker::swapPicture() {
    if (++pakapakaItr < WALK_PAKA_FRAME)
        return;
    pakapakaItr = 0;
    useBdNo = useBdNo == 1 ? 2 : 1;
    myBmp.picture = walkBmp[useBdNo];
}

// x is the middle of the picture: at a width of 60 it must lie above 30 and below stageWidth - 30.
// Fired then keeps the sound from repeating.
void ScoutWalker::ringWhenInView() {
    const double half = myBmp.width() / 2;
    if (alertFlg == Alert::Armed && x - half > 0 && x + half < Main::stageWidth) {
        alertFlg = Alert::Fired;
        soundMaster.playSE(SoundMaster::SE_ALERT);
    }
}

bool ScoutWalker::takeAlert() {
    if (alertFlg != Alert::Fired)
        return false;
    alertFlg = Alert::None;
    return true;
}

void ScoutWalker::setEmotion(MyEmotion::Emotion emotion) {
    if (mark)
        mark->removeFromParent();
    if (!balloon) {
        balloon = addNew<MyEmotion>("balloon");
        balloon->y = -myBmp.height();
    }
    balloon->_start(emotion);
    talking = emotion == MyEmotion::EMOTION_TALKING;
}

void ScoutWalker::setAfterEmotion() {
    if (balloon)
        balloon->_stop();
    addNew<Clip>("talkAfterMC", "TalkAfterMC");
    talking = false;
}

void ScoutWalker::setForceMuki(Muki muki) {
    forceMukiFlg = muki;
    face();
}

} // namespace vumo
