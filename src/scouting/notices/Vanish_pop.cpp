/*
 * Tells of a woman who has quit, in stages: an outburst, her parting line, then her card with the
 * ad and close button. The stages advance in play_loop when an animation ends, except that the
 * parting line waits for a tap. That tap only sets a status, which the next step turns into the
 * card's opening.
 */
#include "scouting/notices/Vanish_pop.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "runtime/display/Bitmap.h"
#include "services/MyTweet.h"

namespace vumo {

namespace {

constexpr int THUNDER_FRAME = 10;

} // namespace

void Vanish_pop::_start(int womanIndex) {
    // Set first, because fillIn reads it and the share button's handler reads it again when
    // tapped.
    womData = &pro.getWomanTableData(womanIndex);
    open();
    fillIn();
    statsFlg = Status::Outburst;
    // Both stay hidden during the outburst, and play_loop shows each when its stage begins.
    _window.visible = talkBox.visible = false;
    _window.gotoAndStop(2);
    nattaMC.visible = true;
    nattaMC.gotoAndPlay(2);
    soundMaster.playSE(SoundMaster::SE_ANGRY);
}

void Vanish_pop::fillIn() {
    const int skin = womData->getSkinNo();
    areaRp.replace({{"NNN", womData->getArea()}});
    panel.child<TextField>("name_txt").setText(womData->getName());
    stars.setRank(womData->getRank());
    panel.child<Bitmap>("bmpContainer.womBmp").picture = bitmapDataMaster.getWomanWalkImage(skin)[1];
    talkBox.child<Bitmap>("womanBmpContainer.realBmp").picture = bitmapDataMaster.getWomanRealImage(skin)[1];
    talkBox.child<TextField>("_talkbox.talk_txt").setText(womData->getYameruSerifu());
    talkBox.child<TextField>("_talkbox.name_txt").setText(womData->getName());
    preload();
}

void Vanish_pop::addEvents() {
    // The base version checks startFlg for the close button only, so the two areas added here need
    // their own check.
    if (!startFlg)
        return;
    Notice::addEvents();
    myClickManager.addEventListener(talkBox.child("say_tw_btn"),
                                    [this] { shareLine(womData->getName(), womData->getYameruSerifu()); });
    myClickManager.addTapArea(talkBox.child("tapArea"), [this] {
        // The area is registered from the opening on, so taps during the outburst, or repeated
        // ones once the card is requested, have to be ignored here.
        if (statsFlg != Status::PartingLine)
            return;
        soundMaster.playSE(SoundMaster::SE_CLICK);
        statsFlg = Status::CardRequested;
    });
}

void Vanish_pop::play_loop() {
    Base_pop::play_loop();
    if (statsFlg == Status::Outburst) {
        // An exact match, so the sound belongs to a single frame of the outburst.
        if (nattaMC.currentFrame() == THUNDER_FRAME)
            soundMaster.playSE(SoundMaster::SE_THUNDER);
        if (nattaMC.isAtLastFrame()) {
            statsFlg = Status::PartingLine;
            nattaMC.visible = false;
            talkBox.visible = true;
            talkBox.gotoAndPlay(1);
        }
    } else if (statsFlg == Status::CardRequested) {
        statsFlg = Status::CardOpening;
        _window.visible = true;
        _window.gotoAndPlay(2);
    } else if (statsFlg == Status::CardOpening && _window.isAtLastFrame()) {
        // Moves on to a status that no branch handles, so the ad and the close button are brought
        // up once.
        statsFlg = Status::CardOpen;
        ad.show();
        close_btn.visible = true;
    }
}

} // namespace vumo
