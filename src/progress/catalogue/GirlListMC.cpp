/*
 * Shows one woman in a row whose look follows two facts from the save data: whether she is with
 * the club, and whether she ever was. setData must come first, since _reload reads the woman that
 * it stores. setClick then ties taps to two request flags, which ListScene polls and lowers. The
 * tap callbacks hold references into the row, so _remove has to take them off before the row goes.
 */
#include "progress/catalogue/GirlListMC.h"

#include "data/BitmapDataMaster.h"
#include "data/Savedata.h"
#include "data/WomanDataMasta.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "runtime/Stage.h"
#include "runtime/display/Bitmap.h"
#include "runtime/ports/Clock.h"

#include <utility>

namespace vumo {

namespace {

/// A finger that stays longer is scrolling the list.
constexpr int LONGEST_TAP_MS = 200;
constexpr Color PRESENT{255, 255, 255}, GONE{128, 128, 128}, SILHOUETTE{0, 0, 0};

} // namespace

GirlListMC::GirlListMC() : GameClip("GirlListMC") {}

void GirlListMC::setData(const WomanDataMasta& woman) {
    myData = &woman;
    myDataIndex = woman.getIndex();
    _reload();
}

void GirlListMC::_reload() {
    kaihouFlg = savedata.getGirlKaihouFlg(myDataIndex);
    // Being with the club implies having been met, so kaihouFlg without hadFlg cannot occur, and
    // the choices below may test kaihouFlg first.
    hadFlg = kaihouFlg || savedata.isHadGirls(myDataIndex);
    _bgWaku.gotoAndStop("beforeFrame");
    numRp.replace({{"AA", savedata.getUseCount(myDataIndex)}});
    child<TextField>("name_txt").setText(hadFlg ? myData->getName() : "？？？？");
    child("hatenaMC").visible = !hadFlg;
    child("statusMC").gotoAndStop(kaihouFlg ? "held" : hadFlg ? "gone" : "unknown");
    prof_btn.gotoAndStop(kaihouFlg ? "onFrame" : "offFrame");

    auto& figure = child<Bitmap>("photoContainer.figure");
    figure.picture = bitmapDataMaster.getWomanWalkImage(myData->getSkinNo())[1];
    figure.tint = kaihouFlg ? PRESENT : hadFlg ? GONE : SILHOUETTE;
}

void GirlListMC::setClick() {
    addQuickTap(prof_btn, kaihouFlg, clickFlg);
    addQuickTap(_bgWaku, hadFlg, photoClickFlg);
}

// `allowed` is held by reference and read at the release, so a later _reload changes what a tap
// may do without registering again.
void GirlListMC::addQuickTap(DisplayObject& control, const bool& allowed, bool& request) {
    const Clock& clock = stage().ports.clock;
    myClickManager.addEventListenerDownUp(
        control, [this, &clock] { pressedAtMs = clock.ticksMs(); },
        [this, &clock, &allowed, &request] {
            // The press is used up whatever comes of it, so one press gives at most one request. A
            // release after 200 ms still counts, one after 201 does not.
            const auto pressed = std::exchange(pressedAtMs, std::nullopt);
            if (!pressed || clock.ticksMs() - *pressed > LONGEST_TAP_MS || !allowed)
                return;
            soundMaster.playSE(SoundMaster::SE_SMAPHO_TAP);
            request = true;
        });
}

void GirlListMC::_remove() {
    myClickManager.removeEventListenerAll(*this);
}

} // namespace vumo
