/*
 * Runs a menu with a clock, an opening animation and buttons. The buttons get their listeners only
 * when the opening has reached its last frame. A tap does not open anything itself but raises a
 * flag: a shortcut does so at once, an app after its splash picture has grown over the menu. A
 * restriction in force blocks the apps and leaves at most the one shortcut that matches it.
 */
#include "scouting/hub/ScoutMenu.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SoundMaster.h"
#include "runtime/Stage.h"
#include "runtime/ports/Clock.h"

#include <cmath>

namespace vumo {

namespace {

constexpr int CLOCK_SPAN = 24;
constexpr int MAX_STRETCH = 158;
constexpr double SPLASH_SECONDS = 0.2;
constexpr double SPLASH_REST_SECONDS = 1;

} // namespace

ScoutMenu::ScoutMenu(ClipSource source) : GameClip(source) {
    reloadClock();
    stretchForTallScreen();
}

void ScoutMenu::stretchForTallScreen() {
    // Half of the height beyond the stage's, of which at most 158 counts. A surplus of 101 gives
    // 50.5 below and, cut to a whole number, -50 above.
    const double bottomDiff = std::min(main.displaynHeight - Main::stageHeight, MAX_STRETCH) / 2.0;
    const double topDiff = -std::trunc(bottomDiff);
    // The whole menu rises first, so a part then moved down by bottomDiff is back where it was,
    // while one moved by topDiff rises twice: at the full 158, by 79 and 79. The parts with 0.7
    // move 55.3 of the second 79 and so keep between the two.
    y -= bottomDiff;
    for (const char* body : {"_bg", "splashMC", "sendenSplashMC", "listSplashMC"}) {
        menuBox.child(body).child("topMC").y += topDiff;
        menuBox.child(body).child("bottomMC").y += bottomDiff;
    }
    menuBox.child("camMC").y += topDiff;
    menuBox.child("_accessaries").y += topDiff;
    hensai_icon.y += 0.7 * topDiff;
    scout_icon.y += 0.7 * bottomDiff;
    list_btn.y += 0.7 * bottomDiff;
    start_btn.y += bottomDiff;
    menuBox.child("micMC").y += bottomDiff;
}

void ScoutMenu::_start() {
    visible = isOpening = true;
}

void ScoutMenu::play_loop() {
    // Counting from 0, the 25th call is the first to exceed 24, so the clock is read again every
    // 25 calls, also during the opening.
    if (++time_loop_cnt > CLOCK_SPAN) {
        time_loop_cnt = 0;
        reloadClock();
    }
    if (isOpening && isAtLastFrame()) {
        isOpening = false;
        return addEvents();
    }
    if (isOpening)
        nextFrame();
    list_btn.visible = !(viewHensaiFlg || viewListFlg || viewSendenFlg || splashTw.isRunning());
}

void ScoutMenu::reloadClock() {
    const Date now = stage().ports.clock.today();
    // secToArray takes seconds: 14:05 is 845 minutes, passed as 50700.
    const auto digits = MyUtil::secToArray((now.hour * 60 + now.minute) * 60);
    timeRp.replace({{"HH", digits[0]}, {"MM", digits[1]}});
}

void ScoutMenu::addEvents() {
    addShortcut(scout_icon.child("in_icon"), TO_MAP_ONLY, viewAreaFlg);
    addShortcut(start_btn, TO_GAME_START_ONLY, toGameSceneFlg);
    Clip& hensaiApp = hensai_icon.child("in_icon");
    Clip& sendenApp = menuBox.child("kokyaku_icon.in_icon");
    addApp(hensaiApp, hensaiApp, "splashMC", viewHensaiFlg);
    addApp(sendenApp, sendenApp, "sendenSplashMC", viewSendenFlg);
    // The catalogue's button is no app icon; its splash grows from the size of one.
    addApp(list_btn, hensaiApp, "listSplashMC", viewListFlg);
}

void ScoutMenu::addShortcut(Clip& button, Restriction allowedUnder, bool& request) {
    // The flag is held by reference and set at a later tap, so it must live as long as the
    // listener; pass a member, not a local.
    myClickManager.addEventListener(button, [this, allowedUnder, &request] {
        if (seigenFlg != NO_RESTRICTION && seigenFlg != allowedUnder)
            return false;
        soundMaster.playSE(SoundMaster::SE_SMAPHO_TAP);
        request = true;
        return true;
    });
}

void ScoutMenu::addApp(Clip& button, const Clip& icon, const char* splashName, bool& request) {
    myClickManager.addEventListener(button, [this, &icon, splashName, &request] {
        if (seigenFlg != NO_RESTRICTION)
            return false;
        soundMaster.playSE(SoundMaster::SE_SMAPHO_TAP);
        // With all listeners gone, no other button can start a second splash while this one runs.
        myClickManager.removeEventListenerAll(*this);
        splash(menuBox.child(splashName), icon, request);
        return true;
    });
}

void ScoutMenu::splash(Clip& picture, const Clip& icon, bool& request) {
    // The scale at which the picture is as wide as the icon: 0.2 for an icon of 96 and a picture
    // of 480.
    const double iconScale = icon.width() / picture.localBounds().width;
    // The tween's value is the time passed. With a first scale of 0.2, at 0.1 seconds alpha is 0.5
    // and the scale 0.6; from 0.2 seconds both stay at 1.
    const auto grow = [&picture, iconScale](double seconds) {
        picture.alpha = std::min(seconds / SPLASH_SECONDS, 1.0);
        picture.setScale(std::lerp(iconScale, 1.0, picture.alpha));
    };
    picture.visible = true;
    const double seconds = SPLASH_SECONDS + SPLASH_REST_SECONDS;
    // The request is raised only at the end, after 1.2 seconds, so the full picture stands for a
    // second first.
    splashTw.start(0, seconds, seconds, Ease::Linear, grow, [&request] { request = true; });
}

} // namespace vumo
