/*
 * Plays the opening or the ending as one clip, from the first frame to the save that records a
 * first viewing. Starting the scene picks the music, builds the clip and writes the contract date
 * into it; after that play_loop watches the clip's frame while taps and the clip's own hooks come
 * in as callbacks. Both ways out, the last frame and the skip button, meet in toEnd. The step is
 * shared by all of these: once it is Ended, hooks, taps and skips are ignored.
 */
#include "progress/movie/MovieScene.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"
#include "frame/TextReplace.h"
#include "runtime/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/ports/Clock.h"
#include "services/ads/AdManager.h"

#include <map>

namespace vumo {

namespace {

/// The movies are drawn from a corner that lies outside the stage.
constexpr double MOVIE_ORIGIN = -100;

} // namespace

MovieScene::MovieScene() : IFScene("MovieScene") {
    soundMaster.stopBGM();
    skip_btn.y -= pro.displayDifferHeight;
    // The movie itself is made when the scene starts, so that nothing of it plays behind the cover. Its description is
    // read here, and its first pictures are decoded meanwhile, so that its first frame does not wait for them.
    firstPictures = Clip::prepareFirstFrame(movieName());
}

// The order matters: startMovie creates the clip that writeContractDate fills in, and
// fixContractDate must have stored a date before it is read back. The small sheet is filled in for
// the opening only.
void MovieScene::_start() {
    startLoop();
    soundMaster.playBGM(isEnding() ? SoundMaster::BGM_ED : SoundMaster::BGM_OP);
    skip_btn.visible = hasBeenWatched();
    if (skip_btn.visible)
        myClickManager.addEventListener(skip_btn, [this] { skip(); });
    startMovie();
    fixContractDate();
    writeContractDate("keiyakushoMC");
    if (!isEnding())
        writeContractDate("keiyakushoMiniMC");
}

// A frame number that repeats from one call to the next means that the clip has halted on a page,
// so taps are accepted from then on. With memento_frame at 0 and the clip at frame 1, the first
// call does not yet enable them.
void MovieScene::play_loop() {
    if (movieMC->currentFrame() == memento_frame)
        mouseEnabledFlg = true;
    memento_frame = movieMC->currentFrame();
    if (_step == Step::Running && movieMC->isAtLastFrame()) {
        movieMC->stop();
        toEnd();
    }
}

void MovieScene::_remove() {
    stopLoop();
    main.adManager->_adStopAll();
    soundMaster.stopBGM();
}

// The clip is still null if the scene is deleted without having been started.
void MovieScene::_delete() {
    if (!movieMC)
        return;
    movieMC->stop();
    movieMC->removeFromParent();
}

void MovieScene::playSE(int cue) {
    static const std::map<int, SoundMaster::Id> effects = {
        {1, SoundMaster::SE_E1SOUND},   {2, SoundMaster::SE_E2SOUND},   {3, SoundMaster::SE_E3SOUND},
        {4, SoundMaster::SE_E4SOUND},   {5, SoundMaster::SE_E5SOUND},   {7, SoundMaster::SE_E7SOUND},
        {8, SoundMaster::SE_E8SOUND},   {9, SoundMaster::SE_E9SOUND},   {10, SoundMaster::SE_E10SOUND},
        {11, SoundMaster::SE_E11SOUND}, {13, SoundMaster::SE_E13SOUND}, {14, SoundMaster::SE_E14SOUND},
        {15, SoundMaster::SE_E15SOUND},
    };
    if (const auto effect = effects.find(cue); effect != effects.end())
        soundMaster.playSE(effect->second);
}

void MovieScene::chudanBGM() {
    soundMaster.chudanBGM();
}

void MovieScene::playBGM() {
    soundMaster.playBGM(SoundMaster::BGM_SHACHO_THEME);
}

bool MovieScene::hasBeenWatched() const {
    return isEnding() ? savedata.isEndingPlayed() : savedata.isOpenningPlayed();
}

// The hook listener is connected before playback begins, so that a cue on an early frame is not
// missed. The prepared pictures are let go only after the clip exists.
void MovieScene::startMovie() {
    movieMC = child("screen").addNew<Clip>("movieMC", movieName());
    movieMC->x = movieMC->y = MOVIE_ORIGIN;
    movieMC->onHook.connect(*this, [this](const auto& hook, const auto& argument) { obey(hook, argument); });
    movieMC->gotoAndPlay(1);
    myClickManager.addTapArea(*movieMC, [this] { turnPage(); });
    firstPictures.clear();
}

// A stored year of 0 means that no date has been fixed yet. Any other year is kept, so later
// viewings show the date of the first one.
void MovieScene::fixContractDate() {
    if (savedata.getKeiyakuYear() != 0)
        return;
    const Date today = stage().ports.clock.today();
    savedata.setKeiyakuYear(today.year);
    savedata.setKeiyakuMonth(today.month);
    savedata.setKeiyakuDay(today.day);
    savedata._save("契約日時を保存");
}

void MovieScene::writeContractDate(std::string_view sheet) {
    TextReplace(movieMC->child(sheet).child<TextField>("date_txt"))
        .replace({{"YYYY", MyUtil::Han2Zen(savedata.getKeiyakuYear())},
                  {"MM", MyUtil::Han2Zen(savedata.getKeiyakuMonth())},
                  {"DD", MyUtil::Han2Zen(savedata.getKeiyakuDay())}});
}

void MovieScene::obey(const std::string& hook, const std::string& argument) {
    // A skipped movie runs on while the cover closes, and must not sound into the next scene.
    if (_step != Step::Running)
        return;
    // The argument of playSE must begin with a number, since std::stoi throws otherwise. Hooks
    // with other names are ignored.
    if (hook == "playSE")
        playSE(std::stoi(argument));
    else if (hook == "chudanBGM")
        chudanBGM();
    else if (hook == "playBGM")
        playBGM();
}

void MovieScene::turnPage() {
    if (!mouseEnabledFlg || _step != Step::Running)
        return;
    // Cleared before the clip moves on, so a second tap does nothing until play_loop sees the clip
    // halted again.
    mouseEnabledFlg = false;
    movieMC->gotoAndPlay(movieMC->currentFrame() + 1);
}

void MovieScene::skip() {
    if (_step != Step::Running)
        return;
    myClickManager.removeEventListener(skip_btn);
    soundMaster.playSE(SoundMaster::SE_CLICK);
    toEnd();
}

// Setting the step first keeps play_loop and skip from ending the scene twice. The viewing is
// recorded before the scene changes, and only if the flag for this movie is not yet set, so a
// replay writes no save.
void MovieScene::toEnd() {
    _step = Step::Ended;
    if (!hasBeenWatched())
        recordFirstViewing();
    if (main.sceneController->getTaikiClass())
        main.sceneController->toTaikiFukki();
    else
        main.sceneController->toScene(SceneId::TitleScene);
}

void MovieScene::recordFirstViewing() {
    if (isEnding()) {
        savedata.toEndingPlayed();
        savedata._save("初めてED再生が完了しました");
    } else {
        savedata.toOpenningPlayed();
        savedata._save("初めてOP再生が完了しました");
    }
}

} // namespace vumo
