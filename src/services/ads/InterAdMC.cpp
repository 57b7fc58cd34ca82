/*
 * Decides when the interstitial is due and runs it from its appearance to its close. countFrame
 * drives the idle trigger and the wait before taps, while checkAtSceneChange judges the seconds
 * and the changes counted so far. Both end in _start, which needs a complete page in ad1 or ad2,
 * and both call ad_reload a little earlier so that a fresh page can be there in time. _stop starts
 * all these waits anew.
 */
#include "services/ads/InterAdMC.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "runtime/Stage.h"
#include "runtime/ports/Clock.h"
#include "services/ads/AdManager.h"

namespace vumo {

namespace {

constexpr int RELOAD_SECONDS = 3600;
constexpr int FIRST_SWAP_SECONDS = 60;
constexpr int LATER_SWAP_SECONDS = 90;
/// How long before it is due a fresh page is asked for.
constexpr int PRELOAD_SECONDS = 3;

std::int64_t now() {
    return stage().ports.clock.nowSeconds();
}

} // namespace

// The slots take their size from ad_dummy and adChangeCntMax its length from main, so both must
// stay declared before them.
InterAdMC::InterAdMC(Main& application, AdManager& owner, const std::string& url)
    : Clip("InterAdMC"), main(application), adManager(owner),
      ad1(main, owner, url, RELOAD_SECONDS, ad_dummy.width(), ad_dummy.height()),
      ad2(main, owner, url, RELOAD_SECONDS, ad_dummy.width(), ad_dummy.height()),
      adChangeCntMax(FIRST_SWAP_SECONDS * main.fps) {
    visible = false;
    ad1.shurui = ad2.shurui = Ad::Kind::Interstitial;
    ad1._reload();
    clear();
    for (const auto touch : {PointerEvent::DOWN, PointerEvent::MOVE})
        main.on(touch).connect(*this, [this](const PointerEvent&) { houchiFPSCntNow = 0; });
    stage().onFrame.connect(*this, [this] { countFrame(); });
}

void InterAdMC::setHouchiDispSec(int seconds) {
    lastCMTime = now();
    // 0 turns the idle trigger off, because countFrame returns early on it.
    houchiFPSCntMax = seconds * main.fps;
}

void InterAdMC::setSceneChangeOn(bool on) {
    sceneChangeOn = on;
    if (!on) {
        kirikaeCntNow = 0;
        lastCMTime = now();
    }
}

void InterAdMC::setHouchiOn(bool on) {
    houchiOn = on;
    if (!on)
        houchiFPSCntNow = 0;
}

void InterAdMC::clear() {
    kirikaeCntNow = 0;
    lastCMTime = now();
    houchiFPSCntNow = 0;
}

void InterAdMC::countFrame() {
    // This comes before the chudanFlg check, so the countdown goes on while that flag is set.
    // dispFlg keeps a count left over by an early _stop from starting a page.
    if (dispFlg && hurriedFramesLeft > 0 && --hurriedFramesLeft == 0)
        takeTaps();
    if (main.chudanFlg || dispFlg)
        return;
    ++adChangeCntNow;
    if (houchiFPSCntMax == 0 || !houchiOn || !adManager.sinsaCheck())
        return;
    // The equality asks once in a wait: for 60 seconds at 24 frames a second, at frame 1368, with
    // the ad due at 1440. If no page is complete then, _start has cleared the count and a whole
    // wait follows.
    if (++houchiFPSCntNow + PRELOAD_SECONDS * main.fps == houchiFPSCntMax)
        ad_reload();
    if (houchiFPSCntNow >= houchiFPSCntMax)
        _start_houchi();
}

bool InterAdMC::checkAtSceneChange(bool interAD_display) {
    if (!sceneChangeOn)
        lastCMTime = now();
    if (!sceneChangeOn || !interAD_display)
        return false;
    if (dispSec > 0 && now() - lastCMTime + PRELOAD_SECONDS > dispSec)
        ad_reload();
    // The seconds must be exceeded: with 30, the page is asked for from 28 seconds on and the ad
    // shown from 31. A start that fails here has cleared the change count too.
    if (dispSec > 0 && now() - lastCMTime > dispSec && _start())
        return true;
    // With a limit of 5 changes the page is asked for at count 4, and the ad shows at 5.
    if (kirikaeCntMax > 0 && kirikaeCntNow + 1 >= kirikaeCntMax)
        ad_reload();
    return kirikaeCntMax > 0 && kirikaeCntNow >= kirikaeCntMax && _start();
}

void InterAdMC::ad_reload() {
    // The triggers may call this again and again, and the frame count holds it back. At 24 frames
    // a second the first swap needs more than 1440 counted frames, later ones more than 2160.
    if (adChangeCntNow <= adChangeCntMax)
        return;
    (ad1.timeStamp > ad2.timeStamp ? ad2 : ad1)._reload();
    adChangeCntNow = 0;
    adChangeCntMax = LATER_SWAP_SECONDS * main.fps;
}

bool InterAdMC::_start() {
    clear();
    houtiDisp = false;
    if (!dispFlg) {
        // Takes the newer of two complete pages, or else the one that is complete. With none, ad
        // points at ad2 and the check below gives up.
        const bool firstIsBetter = ad1.is_conmplete() && (!ad2.is_conmplete() || ad1.timeStamp > ad2.timeStamp);
        ad = firstIsBetter ? &ad1 : &ad2;
        if (!ad->is_conmplete())
            return false;
        // A finger already on its way to what lies beneath must neither follow the ad nor close it unseen.
        hurriedFramesLeft = HURRIED_FRAMES;
        main.myClickManager->removeEventListener(close_btn);
    }
    adManager._stop_jishaWall();
    adManager._stop_jishaZengamen();
    adManager._adChudanAll();
    visible = dispFlg = true;
    main.addChild(*this);
    if (hurriedFramesLeft == 0)
        takeTaps();
    return true;
}

void InterAdMC::takeTaps() {
    ad->_start(&ad_dummy);
    main.myClickManager->addEventListener(close_btn, [this] { _tap(); });
}

void InterAdMC::_start_houchi() {
    houtiDisp = _start();
    if (houtiDisp)
        main.soundMaster->chudanBGM();
}

void InterAdMC::_tap() {
    if (houtiDisp)
        main.soundMaster->rePlayBGM();
    _stop_and_ad_active();
}

void InterAdMC::_stop() {
    if (!dispFlg)
        return;
    visible = dispFlg = houtiDisp = false;
    ad->_stop();
    clear();
}

void InterAdMC::_stop_and_ad_active() {
    _stop();
    adManager._adActiveAll();
}

} // namespace vumo
