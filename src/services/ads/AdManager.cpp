/*
 * Creates the banner slots and the ads that cover the stage, and decides which of them may show
 * together. The covers are optional: until its use method has been called, a cover's pointer is
 * null, it counts as not showing and starting it does nothing. Starting the full-screen ad or the
 * wall stops the other covers and pauses the slots, and resumeSlotsUnlessCovered wakes them once
 * no cover is left.
 */
#include "services/ads/AdManager.h"

#include "frame/Main.h"
#include "services/ads/Appjisha.h"
#include "services/ads/InterAdMC.h"
#include "services/ads/Zengamen.h"

namespace vumo {

namespace {

constexpr int STRIP_HEIGHT = 100;

std::string colours(const std::string& background, const std::string& text) {
    return "&bgcolor=" + background + "&textcolor=" + text;
}

} // namespace

// adNG is declared before main, so it takes the domain from the parameter: the member isn't bound
// yet.
AdManager::AdManager(Main& application) : adNG(application.domain), main(application) {}

void AdManager::useJishaZengamen(double dimAlpha) {
    jishaZengamen = main.addNew<Zengamen>("jishaZengamen", main, [this] { resumeSlotsUnlessCovered(); });
    jishaZengamen->set_alpha(dimAlpha);
}

void AdManager::useJishaWall() {
    jishaWall = main.addNew<Appjisha>("jishaWall", main, [this] { resumeSlotsUnlessCovered(); });
}

void AdManager::useInterAdMC() {
    interAdMC = main.addNew<InterAdMC>("interAdMC", main, *this, pageAddress("600_500"));
}

// The query lands between app_id and v_no and so must begin with "&" if it isn't empty. With the
// prefix "x", the kind "icon" asks for x_icon.php. AdPage appends a further parameter with "&", so
// the address must already hold a "?".
std::string AdManager::pageAddress(std::string_view kind, const std::string& query) const {
    return "http://" + main.domain + "/ad/" + main.appPrefix + "/" + main.appPrefix + "_" + std::string(kind) +
           ".php?app_id=" + std::to_string(Main::appID) + query + "&v_no=" + main.vNo;
}

Ad& AdManager::addSlot(const std::string& url, int width, int height) {
    // A std::list never moves its elements: the returned reference stays valid as slots are added,
    // and so does the pointer that each slot's callbacks hold.
    return adArr.emplace_back(main, *this, url, reload_sec, width, height);
}

Ad& AdManager::addFotter() {
    Ad& slot = addSlot(pageAddress("fotter"), main.displayWidth, STRIP_HEIGHT);
    // Places the strip and requests its page at once; the makers without an edge leave the slot
    // parked until it is placed.
    slot._setEdge(Ad::Edge::DisplayFotter);
    return slot;
}

Ad& AdManager::addHeader() {
    Ad& slot = addSlot(pageAddress("header"), main.displayWidth, STRIP_HEIGHT);
    slot._setEdge(Ad::Edge::DisplayHeader);
    return slot;
}

Ad& AdManager::addRectangle(int width) {
    // Multiplying first keeps the ratio in whole numbers: a width of 300 gives a height of 250,
    // while 500 / 600 alone would be 0.
    return addSlot(pageAddress("600_500", "&width=" + std::to_string(width)), width, 500 * width / 600);
}

Ad& AdManager::addInFeed(int allWidth, int iconWidth, const std::string& background, const std::string& text) {
    const std::string sizes = "&icon_width=" + std::to_string(iconWidth) + "&all_width=" + std::to_string(allWidth);
    // The slot is as high as one icon and as wide as the whole feed.
    return addSlot(pageAddress("feed", sizes + colours(background, text)), allWidth, iconWidth);
}

Ad& AdManager::addNativeWide(int width, const std::string& background, const std::string& text) {
    const std::string query = "&width=" + std::to_string(width) + colours(background, text);
    // The height is three fifths of the width, rounded down: 150 gives 90, 200 gives 120.
    return addSlot(pageAddress("300_180", query), width, 90 * width / 150);
}

Ad& AdManager::addIcon(int width, const std::string& background) {
    const std::string query = "&width=" + std::to_string(width) + "&bgcolor=" + background + "&icon_no=1";
    return addSlot(pageAddress("icon", query), width, width);
}

bool AdManager::_is_disp_jishaZengamen() const {
    return jishaZengamen && jishaZengamen->isShowing();
}

bool AdManager::_is_disp_jishaWall() const {
    return jishaWall && jishaWall->isShowing();
}

bool AdManager::_is_disp_interAdMC() const {
    return interAdMC && interAdMC->isShowing();
}

void AdManager::_start_jishaZengamen() {
    if (!jishaZengamen)
        return;
    ++zengamenCnt;
    jishaZengamen->_start();
    _stop_interAdMC();
    _stop_jishaWall();
    // Comes last, so slots that resumed while the other covers were stopping are paused again.
    _adChudanAll();
}

void AdManager::_start_jishaWall() {
    if (!jishaWall)
        return;
    jishaWall->_start();
    _stop_interAdMC();
    _stop_jishaZengamen();
    _adChudanAll();
}

// False also when useInterAdMC was never called. Unlike the other two starts, this one neither
// stops covers nor pauses slots itself.
bool AdManager::_start_interAdMC() {
    return interAdMC && interAdMC->_start();
}

void AdManager::_stop_jishaZengamen() {
    // Asked to stop only while it shows, as with the wall; the interstitial gets its _stop
    // whenever it exists.
    if (_is_disp_jishaZengamen())
        jishaZengamen->call_zengamen_stop();
}

void AdManager::_stop_jishaWall() {
    if (_is_disp_jishaWall())
        jishaWall->call_stop();
}

void AdManager::_stop_interAdMC() {
    if (interAdMC)
        interAdMC->_stop();
}

void AdManager::stopBigAds() {
    _stop_jishaZengamen();
    _stop_jishaWall();
    _stop_interAdMC();
}

void AdManager::_adChudanAll() {
    for (Ad& slot : adArr)
        slot._chudan();
}

void AdManager::_adActiveAll() {
    for (Ad& slot : adArr)
        slot._onActive();
}

void AdManager::_adStopAll() {
    for (Ad& slot : adArr)
        slot._stop();
}

void AdManager::resumeSlotsUnlessCovered() {
    // Ad::_onActive shows a ready slot without looking for covers, so all three must be ruled out
    // here first.
    if (!_is_disp_jishaZengamen() && !_is_disp_jishaWall() && !_is_disp_interAdMC())
        _adActiveAll();
}

// Needs an earlier useInterAdMC, since interAdMC is used directly here, as it is in
// getSceneChangeOn, interAdCntAdd and interAdCheck.
void AdManager::setInterstitialOn(bool on) {
    interAdMC->setSceneChangeOn(on);
    interAdMC->setHouchiOn(on);
    interAdMC->setChudanFukkiOn(on);
}

bool AdManager::getSceneChangeOn() const {
    return interAdMC->getSceneChangeOn();
}

void AdManager::interAdCntAdd() {
    interAdMC->interAdCntAdd();
}

void AdManager::raiseInterstitial() {
    if (_is_disp_interAdMC())
        main.addChild(interAdMC);
}

bool AdManager::interAdCheck(bool interAD_display) {
    return interAdMC->checkAtSceneChange(interAD_display);
}

} // namespace vumo
