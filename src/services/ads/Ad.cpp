/*
 * Drives one slot through the life of its page: _reload asks for it, judgePage or fail settles the
 * answer, and a tick each second retries a failed page or replaces an old one. Placement, page
 * state and the start and pause flags are kept apart, so a page can load before _start and stay
 * loaded after _stop. Hiding merely moves the web view above the stage, so an accepted page can
 * return without a new request.
 */
#include "services/ads/Ad.h"

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "runtime/Stage.h"
#include "runtime/ports/Clock.h"
#include "services/ads/AdManager.h"

#include <cmath>
#include <stdexcept>

namespace vumo {

namespace {

using Health = AdPage::Health;

constexpr double PARKED = -1000;
constexpr double FURTHEST_OFF_STAGE = -200;
constexpr double STRIP_HEIGHT = 100;

// reload_sec is initialised before page, so a period under 30 throws before a web view is created.
int checkedPeriod(int seconds) {
    if (seconds < 30)
        throw std::invalid_argument("AD ERROR:リロード秒数は30秒以上にしてください");
    return seconds;
}

} // namespace

Ad::Ad(Main& application, AdManager& owner, std::string url, int reloadSeconds, double width, double height)
    : main(application), adManager(owner), reload_sec(checkedPeriod(reloadSeconds)), page(std::move(url)) {
    page.webView->onComplete = [this] { judgePage(); };
    page.webView->onError = [this] { fail(); };
    page.webView->onLocationChanging = [this](const std::string& target) { return allowsLink(target); };
    _set_position_old({PARKED, PARKED, width, height});
}

void Ad::_start(const DisplayObject* placeholder) {
    if (placeholder) {
        const Point corner = MyUtil::getGlobalPoint(*placeholder);
        _set_position_old({corner.x, corner.y, placeholder->width(), placeholder->height()});
    }
    // A slot that was never placed still stands at -1000, below the limit of -200, and so doesn't
    // start.
    if (place.x < FURTHEST_OFF_STAGE || place.y < FURTHEST_OFF_STAGE || place.isEmpty())
        return;
    StartFlg = start_reload_flg = true;
    // A page marked Good but not yet complete is still loading: nothing is requested, and
    // judgePage shows it when it arrives.
    if (is_conmplete())
        chudanFlg ? hide() : showUnlessCovered();
    else if (page.ngFlg != Health::Good)
        _reload();
    startTick();
}

void Ad::_start_no_reload(const DisplayObject* placeholder) {
    _start(placeholder);
    // Must follow _start, which sets this flag to true.
    start_reload_flg = false;
}

void Ad::_stop() {
    // The timer keeps running, so a failed page is still retried while the slot is stopped.
    StartFlg = chudanFlg = false;
    hide();
}

void Ad::_reload() {
    timerCnt = 0;
    // Good here means "not failed so far"; request clears compFlg, so is_conmplete stays false
    // until judgePage accepts the answer.
    page.ngFlg = Health::Good;
    page.request();
}

void Ad::_reload_sec_over() {
    if (page.ngFlg != Health::Good || timerCnt >= reload_sec)
        _reload();
}

void Ad::_chudan() {
    hide();
    // A slot whose tick isn't running is hidden but not marked as paused; a mark set earlier
    // stays.
    chudanFlg = chudanFlg || timer.isRunning();
}

void Ad::_onActive() {
    chudanFlg = false;
    if (is_start())
        show();
    else if (StartFlg && page.ngFlg == Health::Failed)
        _reload();
    // Restarts the tick that tick() stopped while main was paused, but not for a slot that was
    // never started.
    if (hasTicked)
        startTick();
}

void Ad::_set_position_old(const Rect& area) {
    place = {std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height)};
    applyViewport(is_start());
}

void Ad::_setOnlyEdge(Edge edge, std::optional<double> left) {
    const bool onStage = edge == Edge::StageHeader || edge == Edge::StageFotter;
    const bool atTop = edge == Edge::StageHeader || edge == Edge::DisplayHeader;
    const Rect area = onStage ? Rect{0, 0, Main::stageWidth, Main::stageHeight} : main.visibleArea();
    _set_position_old({left.value_or(area.x), atTop ? area.y : area.bottom() - STRIP_HEIGHT,
                       static_cast<double>(main.displayWidth), STRIP_HEIGHT});
}

void Ad::_setEdge(Edge edge, std::optional<double> left) {
    _setOnlyEdge(edge, left);
    // Requests the page even before _start; judgePage then keeps it hidden until the slot starts.
    _reload_sec_over();
}

void Ad::startTick() {
    hasTicked = true;
    if (!timer.isRunning())
        timer.start(1000, Timer::FOREVER, [this] { tick(); });
}

void Ad::tick() {
    if (main.chudanFlg) {
        timer.stop();
        return;
    }
    ++timerCnt;
    // A failed page is retried after 10 ticks, started or not. With a period of 60, any other page
    // is replaced at tick 60, and only in a started slot that allows reloading.
    const bool retries = page.ngFlg == Health::Failed && timerCnt >= reload_sec_ng;
    if (retries || (StartFlg && start_reload_flg && timerCnt >= reload_sec))
        _reload();
}

void Ad::judgePage() {
    // After an error the view may still report completion; the failure mark stands until the next
    // _reload.
    if (page.ngFlg == Health::Failed) {
        applyViewport(false);
        return;
    }
    // An accepted page that completes again without a title keeps its state instead of failing.
    if (page.compFlg && page.webView->title().empty())
        return;
    if (!page.hasGoodTitle()) {
        fail();
        return;
    }
    adManager.checkOKFlg = true;
    page.compFlg = true;
    timeStamp = stage().ports.clock.nowSeconds();
    StartFlg&& timer.isRunning() && !chudanFlg ? showUnlessCovered() : hide();
}

bool Ad::allowsLink(const std::string& target) {
    // True lets the web view follow the link; false means that it went to the browser. An empty
    // list keeps every link inside, while a list of one blank entry leaves the choice to
    // leadsAway.
    const std::vector<std::string> list = adManager.adNG.get_ng_list();
    const auto isListed = [&](const std::string& entry) {
        const std::string_view piece = MyUtil::trim(entry);
        // An empty piece would be found in every address, so it must not count.
        return !piece.empty() && target.find(piece) != std::string::npos;
    };
    if (list.empty() || std::ranges::any_of(list, isListed) || !page.leadsAway(target))
        return true;
    onEvent.emit(Event::CLICK);
    MyUtil::webOpen(target);
    return false;
}

void Ad::fail() {
    page.ngFlg = Health::Failed;
    hide();
}

void Ad::showUnlessCovered() {
    // The two full covers hold back every slot, the interstitial just those of kind Banner. A
    // covered slot is paused, so that _onActive can bring it back.
    const bool covered = adManager._is_disp_jishaZengamen() || adManager._is_disp_jishaWall() ||
                         (adManager._is_disp_interAdMC() && shurui == Kind::Banner);
    covered ? _chudan() : show();
}

void Ad::show() {
    applyViewport(true);
    onEvent.emit(Event::DISPLAY_OK);
}

void Ad::hide() {
    applyViewport(false);
    onEvent.emit(Event::DISPLAY_NG);
}

void Ad::applyViewport(bool shown) {
    page.webView->setViewport({place.x, shown ? place.y : PARKED, place.width, place.height});
}

} // namespace vumo
