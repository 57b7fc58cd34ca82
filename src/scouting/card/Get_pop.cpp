/*
 * Shows a profile card in steps that play_loop advances: the binder opens, the sheet slides in,
 * the card waits to be closed and then fades away. A tap on the close button merely records the
 * request, and the next frame hides the button, stops the advertisement and begins the fade.
 * Starting puts back all that an earlier showing changed, so one card serves again and again.
 */
#include "scouting/card/Get_pop.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "frame/Base_pop.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "frame/widgets/RankStars.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "services/ads/AdManager.h"

#include <utility>

namespace vumo {

Get_pop::Get_pop(ClipSource source) : GameClip(source) {
    visible = false;
    // fillSheet fetches this child as RankStars, so it is bound before any card is filled.
    bind<RankStars>("_paper._in.rankMC", "rank");
}

void Get_pop::_start(int womanIndex, bool withHeadline) {
    startFlg = true;
    _step = Step::BinderOpening;
    // The last fade left alpha at 0 and the card moved to CLOSED_X, so the count, the place and
    // the alpha are all set anew.
    fadeLeft = FADE_STEPS;
    moveTo({0, 0});
    alpha = 1;
    visible = true;

    soundMaster.playSE(SoundMaster::SE_BINDER);
    _board.gotoAndPlay(1);
    _clip.gotoAndPlay(1);
    _midashi.visible = withHeadline;
    if (withHeadline)
        _midashi.gotoAndPlay(1);
    _paper.gotoAndStop(1);
    _paper.visible = close_btn.visible = false;
    addEvents();
    fillSheet(pro.getWomanTableData(womanIndex));
    preload();
}

void Get_pop::fillSheet(const WomanDataMasta& woman) {
    const Clip& sheet = _paper.child("_in");
    const auto write = [&](std::string_view field, const std::string& text) {
        sheet.child<TextField>(field).setText(text);
    };
    sheet.child<RankStars>("rankMC").setRank(woman.getRank());
    write("name_txt", woman.getName());
    write("age_txt", std::to_string(woman.getAge()));
    write("area_txt", woman.getArea() + "地方");
    write("job_txt", woman.getJob());
    write("like_txt", woman.getLooks() + "系");
    write("personality_txt", woman.getSMDetailString());
    sheet.child<Bitmap>("_container.charBmp").picture = bitmapDataMaster.getWomanRealImage(woman.getSkinNo())[1];
}

void Get_pop::play_loop() {
    if (!startFlg)
        return;
    switch (_step) {
    case Step::BinderOpening:
        // The two clips run separately, so the sheet waits for the later of them.
        if (_board.isAtLastFrame() && _clip.isAtLastFrame()) {
            _step = Step::SheetSliding;
            _paper.visible = true;
            _paper.gotoAndPlay(1);
            soundMaster.playSE(SoundMaster::SE_DECIDE_PLAN);
        }
        break;
    case Step::SheetSliding:
        if (_paper.isAtLastFrame()) {
            _step = Step::Open;
            startAd();
            close_btn.visible = true;
        }
        break;
    case Step::Open: break;
    case Step::CloseRequested:
        close_btn.visible = false;
        stopAd();
        _step = Step::Fading;
        // The first step of the fade belongs to the same frame as the closing.
        [[fallthrough]];
    case Step::Fading: fade(); break;
    }
}

void Get_pop::fade() {
    // Ten calls take alpha from 0.9 down to 0, and the tenth stops the card. Without the cast, the
    // integer division 9 / 10 would make it vanish at the first.
    alpha = static_cast<double>(--fadeLeft) / FADE_STEPS;
    if (fadeLeft == 0)
        _stop();
}

void Get_pop::_stop() {
    visible = false;
    x = Base_pop::CLOSED_X;
    startFlg = false;
}

void Get_pop::addEvents() {
    // Once closing has begun, a call from outside must not bring the listener back, or a tap could
    // set the step back from Fading to CloseRequested.
    if (_step >= Step::CloseRequested)
        return;
    myClickManager.addEventListener(close_btn, [this] {
        soundMaster.playSE(SoundMaster::SE_CLICK);
        removeEvents();
        _step = Step::CloseRequested;
    });
}

void Get_pop::removeEvents() {
    myClickManager.removeEventListener(close_btn);
}

void Get_pop::startAd() {
    adStartFlg = true;
    if (main.adManager->sinsaCheck())
        main.ad_feed1->_start_no_reload(&_paper.child<DisplayObject>("feed_icon"));
}

void Get_pop::stopAd() {
    // Reading the flag also clears it, so a second call does not stop the advertisement again.
    if (std::exchange(adStartFlg, false))
        main.ad_feed1->_stop();
}

} // namespace vumo
