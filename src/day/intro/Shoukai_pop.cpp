/*
 * Leads a customer's visit from his talk to the woman and plan reported through shokaiEnd.
 * play_loop steps the plan menu and the retouch first, and the book and portrait wait while either
 * is running. A woman taken from the book opens the menu; the chosen plan is paid for and, unless
 * it is plan 1, starts the retouch. The portrait then runs back to his talking frame, and a tap on
 * it ends the visit. Refusal ends it through toPickThrow instead, and both endings call close
 * first.
 */
#include "day/intro/Shoukai_pop.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/GameScene.h"
#include "day/HeaderMC.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "services/MyTweet.h"
#include "services/ads/AdManager.h"

#include <stdexcept>
#include <utility>

namespace vumo {

Shoukai_pop::Shoukai_pop(ClipSource source, GameScene& day) : Base_pop(source), scene(day) {}

void Shoukai_pop::prepare(const ManDataMasta& customer) {
    Bitmap(bitmapDataMaster.getManRealImage(customer.getSkinNo())[1]).preload();
}

void Shoukai_pop::_start(const ManDataMasta& customer) {
    if (startFlg)
        throw std::logic_error("会話がスタートしているぞ！！修正！！");
    // Read before the flag is set below: this visit stays a tutorial to its end, while the next
    // one finds the flag at 1.
    tutorialFlg = savedata.getTutorialFlg(8) == 0;
    if (tutorialFlg) {
        scene.callTutorial(8, 1, 20);
        savedata.setTutorialFlg(8, 1);
    }
    to_start();
    gotoAndPlay(1);
    man = &customer;
    pop_status = Phase::Man;
    portraitTapped = adStartFlg = false;
    showMan();
    addEvents();
    // The book takes no picks while the plan menu is open.
    _book.open(customer, tutorialFlg, [this] { return !kakou_menu.startFlg; });
    _book.preload();

    for (Clip* atRest : {&_animation, &produceWomanMC, &choiceMC})
        atRest->gotoAndStop(TALK_FRAME);
    deny_btn.visible = true;
    produceWomanMC.visible = say_tw_btn.visible = seikaku_tw_btn.visible = shoukai_interface.visible = false;
}

void Shoukai_pop::showMan() {
    manPhoto.picture = bitmapDataMaster.getManRealImage(man->getSkinNo())[1];
    _animation.child<TextField>("bigTalkBox.name_txt").setText(man->getName());
    say(man->getJoken());
    const std::string traits[] = {man->getLikeAgesArea(), man->getMySMDetailString() + "タイプ",
                                  man->getLikeBustSize()};
    for (int line = 1; line <= 3; ++line)
        _animation.child<TextField>("typeBox.type_txt" + std::to_string(line)).setText(traits[line - 1]);
    // The same three lines are kept joined for the share button.
    seikaku_string = traits[0] + "\n" + traits[1] + "\n" + traits[2];
}

void Shoukai_pop::say(const std::string& line) {
    say_string = line;
    _animation.child<TextField>("bigTalkBox.naiyo_txt").setText(line);
}

void Shoukai_pop::addEvents() {
    myClickManager.addTapArea(_animation.child<DisplayObject>("touchArea"), [this] { tapPortrait(); });
    myClickManager.addEventListener(deny_btn.child("_in"), [this] { refuse(); });
    myClickManager.addEventListener(say_tw_btn, [this] { shareLine(man->getName(), say_string); });
    myClickManager.addEventListener(seikaku_tw_btn, [this] { shareText(man->getName() + "は" + seikaku_string); });
}

void Shoukai_pop::play_loop() {
    if (stepMenus())
        return;
    say_tw_btn.visible = _animation.currentFrame() <= TALK_FRAME;
    seikaku_tw_btn.visible = _animation.isAtLastFrame();
    // The portrait stays on its last frame, so the phase test is what makes this happen once.
    // Hiding the book here lets stepBook notice its own first run.
    if (pop_status == Phase::Man && _animation.isAtLastFrame()) {
        pop_status = Phase::Book;
        shoukai_interface.visible = true;
        choiceMC.gotoAndPlay(2);
        _book.visible = false;
    }
    // The book waits until choiceMC has finished playing.
    if (pop_status == Phase::Book && !choiceMC.isPlaying()) {
        stepBook();
    } else if (pop_status == Phase::Rewind) {
        rewind();
    } else if (pop_status == Phase::Closing) {
        // The popup is stopped before the scene takes over, because _start throws if it is called
        // while startFlg is up.
        close();
        scene.shokaiEnd(shokaiWomanNo, selectMenuNo);
    }
}

/// Tells whether the plan menu or the retouch has the stage.
bool Shoukai_pop::stepMenus() {
    // The retouch is stepped before the menu, so one started by choosePlan below gets its first
    // step on the next call.
    kakou_animation.play_loop();
    if (kakou_animation.animationCompleteFlg)
        kakou_animation._stop();
    kakou_menu.play_loop();
    // The exchange clears the request as it is read, so a plan is paid for once.
    if (const int plan = std::exchange(kakou_menu.kakouPushFlg, 0))
        choosePlan(kakou_menu.woman(), plan);
    return kakou_menu.startFlg || kakou_animation.startFlg;
}

void Shoukai_pop::stepBook() {
    // The old visibility is false only on the first run after the portrait has finished, so the
    // tutorial page is called once.
    if (!std::exchange(_book.visible, true) && tutorialFlg)
        scene.callTutorial(8, 2, 15);
    if (const WomanDataMasta* woman = _book.takeChoice())
        kakou_menu._start(*woman, *man, tutorialFlg);
    // startIconAd is reached on each call while the book is open, and adStartFlg turns the repeats
    // away.
    kakou_menu.startFlg ? stopIconAd() : startIconAd();
    _book.turnToRequestedPage();
}

// Steps the portrait back one frame per call; on the talking frame it brings in the woman's photo
// and lets a tap end the visit.
void Shoukai_pop::rewind() {
    if (_animation.currentFrame() > TALK_FRAME) {
        _animation.prevFrame();
        return;
    }
    pop_status = Phase::Reaction;
    produceWomanMC.visible = true;
    produceWomanMC.play();
    soundMaster.playSE(SoundMaster::SE_DECIDE_PLAN);
}

// The first tap starts the portrait. Later ones count only in the Reaction phase, and the rest
// pass without a sound.
void Shoukai_pop::tapPortrait() {
    if (!std::exchange(portraitTapped, true))
        _animation.gotoAndPlay(TALK_FRAME);
    else if (pop_status == Phase::Reaction)
        pop_status = Phase::Closing;
    else
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
}

void Shoukai_pop::refuse() {
    // He can be refused only once the portrait has reached its last frame, and not in the
    // tutorial.
    if (tutorialFlg || !_animation.isAtLastFrame())
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    close();
    scene.toPickThrow();
}

void Shoukai_pop::choosePlan(const WomanDataMasta& woman, int plan) {
    selectMenuNo = plan;
    shokaiWomanNo = woman.getIndex();
    const Frames& photos = bitmapDataMaster.getWomanRealImage(woman.getSkinNo());
    // The plan number picks the photo; a woman without that photo gets the fake image.
    const PicturePtr shown = photos.has(plan) ? photos[plan] : bitmapDataMaster.getFakeImg();
    // Plan 1 shows the photo as it is, so there is no change to play.
    if (plan != 1)
        kakou_animation._start(photos[1], shown);
    pay(savedata.getCalcKakouCost(*man, plan));
    savedata.setUseCount(shokaiWomanNo, savedata.getUseCount(shokaiWomanNo) + 1);

    pop_status = Phase::Rewind;
    // The reaction is judged on the percent of plan 1, whatever plan was chosen: 75 pleases him,
    // 74 does not.
    say(man->getKakouReaction(plan, savedata.getMatchingPercent(*man, woman, 1) >= PLEASING_PERCENT));
    produceWomanMC.child<Bitmap>("_in.bmpContainer.photo").picture = shown;
    produceWomanMC.child("_in._bg").gotoAndStop(plan == 1 ? "normalFrame" : "specialFrame");
    deny_btn.visible = shoukai_interface.visible = false;
    stopIconAd();
}

void Shoukai_pop::pay(double cost) {
    constexpr int ROLL_STEPS = 20;
    if (cost == 0)
        return;
    // The old sum is kept because addMoney changes it, and the header needs both ends: 1000 less a
    // cost of 300 rolls from 1000 to 700. A free plan returns above, without sound or roll.
    const double before = savedata.money();
    savedata.addMoney(-cost);
    soundMaster.playSE(SoundMaster::SE_CASHER);
    scene._header.setMoneyLoopProperty(before, savedata.money(), ROLL_STEPS);
}

void Shoukai_pop::startIconAd() {
    // The flag goes up even if the later checks fail, so they are not repeated until stopIconAd
    // lowers it.
    if (!std::exchange(adStartFlg, true) && main.adManager->sinsaCheck() && main.isOS() != Main::OS::iOS)
        main.ad_icon->_start(&_book.child<DisplayObject>("ad_icon"));
}

void Shoukai_pop::stopIconAd() {
    adStartFlg = false;
    main.ad_icon->_stop();
}

void Shoukai_pop::close() {
    to_stop();
    kakou_menu._stop();
    kakou_animation._stop();
    _remove();
}

// This drops only the listeners and the ad; close also stops the popup and its two children.
void Shoukai_pop::_remove() {
    myClickManager.removeEventListenerAll(*this);
    stopIconAd();
}

} // namespace vumo
