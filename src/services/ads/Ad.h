#pragma once

#include "runtime/Signal.h"
#include "runtime/Timer.h"
#include "services/ads/AdPage.h"

namespace vumo {

class AdManager;
class DisplayObject;
class Main;

/// One ad slot: a web view that shows its page over a placeholder of the screen. It requests, judges, retries and
/// reloads the page by itself, and steps aside for the ads that cover the stage.
class Ad {
public:
    enum class Kind { Banner = 0, Interstitial = 1 };
    enum class Event { DISPLAY_OK, DISPLAY_NG, CLICK };
    /// The strips in which a header or a footer can stand: at the edges of the stage, or of the visible area.
    enum class Edge { StageHeader, StageFotter, DisplayHeader, DisplayFotter };

    Ad(Main& application, AdManager& owner, std::string url, int reloadSeconds, double width, double height);

    /// Shows the slot over a placeholder, from its origin and in its size; without one, where it stood last.
    void _start(const DisplayObject* placeholder = nullptr);
    /// The same, but the page is not replaced while it shows.
    void _start_no_reload(const DisplayObject* placeholder);
    void _stop();
    /// Requests the page now; the second only if there is none or it has grown old.
    void _reload();
    void _reload_sec_over();
    /// Pauses, and resumes.
    void _chudan();
    void _onActive();

    void _set_position_old(const Rect& area);
    /// Places the slot in a strip, from `left` if given. The second also fetches its page.
    void _setOnlyEdge(Edge edge, std::optional<double> left = {});
    void _setEdge(Edge edge, std::optional<double> left = {});

    bool is_conmplete() const { return page.ngFlg == AdPage::Health::Good && page.compFlg; }
    bool is_start() const { return StartFlg && is_conmplete(); }

    Kind shurui = Kind::Banner;
    /// When the last page was accepted, in Unix seconds.
    std::int64_t timeStamp = 0;
    Signal<Event> onEvent;

private:
    static constexpr int reload_sec_ng = 10;

    void startTick();
    void tick();
    void judgePage();
    bool allowsLink(const std::string& target);
    void fail();
    void showUnlessCovered();
    void show();
    void hide();
    void applyViewport(bool shown);

    Main& main;
    AdManager& adManager;
    const int reload_sec;
    AdPage page;
    Rect place;
    Timer timer;
    /// From the first start on the tick runs for good, except in the background.
    bool hasTicked = false;
    /// Ticks since the last request.
    int timerCnt = 0;
    bool StartFlg = false;
    bool start_reload_flg = true;
    bool chudanFlg = false;
};

} // namespace vumo
