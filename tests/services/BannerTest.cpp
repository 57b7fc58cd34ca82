/*
 * Checks the smaller ads laid over the game against a server whose answers the test decides: what
 * a slot asks for, where its view lies, when it hides or is renewed, and where a tapped link
 * leads. A test sets the options and answers first, then starts the game, steps it by frames and
 * compares views and requests. Answers can be held back and released later, which makes the time
 * while a page loads testable. The link list and its store on disk are followed across restarts.
 */
#include "OnlineTest.h"
#include "adserver/Pages.h"
#include "data/Savedata.h"

#include <filesystem>
#include <fstream>

namespace vumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class BannerTest : public OnlineTest {
protected:
    /// What is drawn inside a placeholder, less the edge that a frame may take.
    std::vector<Color> plate(const std::string& placeholder) {
        const Rect place = game->get(placeholder).stageBounds();
        const Pixels screen = game->draw();
        std::vector<Color> inside;
        // Takes every third pixel, 14 in from the sides, row by row, so two plates of the same
        // place compare element by element. At a whole-number corner, a place of 550 by 80 gives
        // 174 columns and 18 rows, 3132 colours.
        for (int y = static_cast<int>(place.y) + 14; y < place.bottom() - 14; y += 3)
            for (int x = static_cast<int>(place.x) + 14; x < place.right() - 14; x += 3)
                inside.push_back(screen.at(x, y));
        return inside;
    }

    /// Starts a day in which every man is turned away, and runs it to its result sheet.
    void endADay() {
        startOnline(SceneId::GameScene, holding({1}));
        tap("skip_btn");
        // Each frame the popup's touch area is tried before its deny button, until the result
        // sheet can be tapped. The limit turns a day that hangs into a failure, and ASSERT_LT
        // requires this method to stay void.
        for (int frame = 0; !game->canTap("result_pop.tw_btn"); ++frame, step()) {
            ASSERT_LT(frame, 20000) << "the day does not end";
            for (const char* button : {"shoukai_pop._animation.touchArea", "shoukai_pop._animation.deny_btn._in"})
                if (game->canTap(button))
                    tap(button);
        }
    }

    static inline const std::string SHEET = "result_pop._animation.";
};
ON_EVERY_DEVICE(BannerTest);

TEST(StandInPagesTest, EveryAdOfEveryAdvertiserPassesTheTitleTestAndHasItsPicture) {
    const std::vector<std::pair<std::string, Query>> kinds = {
        {"/ad/vumo/vumo_fotter.php", {}},
        {"/ad/vumo/vumo_600_500.php", {{"width", "384"}}},
        {"/ad/vumo/vumo_600_500.php", {}},
        {"/ad/vumo/vumo_feed.php", {{"icon_width", "80"}, {"all_width", "550"}, {"bgcolor", "171815"}}},
        {"/ad/vumo/vumo_icon.php", {{"width", "80"}}},
        {"/ad/vumo/vumo_300_180.php", {{"width", "150"}}},
        {"/app_cm/300x250_disp_ver2.php", {}},
        {"/prof/index.php", {{"height", "840"}}}};
    // The pair is copied, not referenced, so xram can be written into query while the table stays
    // const.
    for (auto [path, query] : kinds) {
        for (int advertiser = 1; advertiser <= 6; ++advertiser) {
            query["xram"] = std::to_string(advertiser);
            const AdServer::Answer ad = answerFor(path, query, "127.0.0.1:1");
            const std::size_t open = ad.body.find("<title>") + 7;
            const std::string title = ad.body.substr(open, ad.body.find("</title>") - open);
            EXPECT_EQ(ad.status, 200) << path;
            EXPECT_FALSE(title.empty() || title.find("Not") != title.npos || title.find("404") != title.npos ||
                         title.find("ページが") != title.npos)
                << path << ": " << title;
            const std::size_t picture = ad.body.find("/img/");
            ASSERT_NE(picture, std::string::npos) << path;
            const AdServer::Answer file =
                answerFor(ad.body.substr(picture, ad.body.find('\'', picture) - picture), {}, "127.0.0.1:1");
            EXPECT_EQ(file.type, "image/png") << path;
            EXPECT_TRUE(file.body.starts_with("\x89PNG")) << path;
        }
    }
}

TEST_P(BannerTest, EverySlotAsksForItsOwnPage) {
    start(VETERAN);
    const Main& app = main();
    // Six slots are called but eight requests are expected: the footer's page and the 600_500 page
    // without a width are asked for without a call here. Order is ignored, but a missing or
    // doubled request fails.
    for (Ad* slot : {app.ad_rectan_540, app.ad_rectan_384, app.ad_icon, app.ad_feed1, app.ad_feed2, app.ad_wide})
        slot->_reload_sec_over();
    settle();
    const auto ad = [](const std::string& kind, const std::string& keys) {
        return "/ad/vumo/vumo_" + kind + ".php?app_id=95" + keys + "&v_no=1.0.0&xram=N";
    };
    EXPECT_THAT(requests("/ad/"),
                UnorderedElementsAre(ad("fotter", ""), ad("600_500", ""), ad("600_500", "&width=540"),
                                     ad("600_500", "&width=384"), ad("icon", "&width=80&bgcolor=B2B095&icon_no=1"),
                                     ad("feed", "&icon_width=80&all_width=550&bgcolor=F3EDDC&textcolor=000000"),
                                     ad("feed", "&icon_width=80&all_width=550&bgcolor=171815&textcolor=CCCCCC"),
                                     ad("300_180", "&width=150&bgcolor=1F2C48&textcolor=AED7FF")));
    EXPECT_EQ(viewCount(), 0) << "no screen has asked for them";
}

TEST_P(BannerTest, TheFooterLiesOnTheScreensEdgeAndIsRenewedEachMinuteWithoutBlinking) {
    options.screenHeight = 1136;
    startOnline(SceneId::StandbyScene);
    EXPECT_EQ(viewOf(FOOTER), (Rect{0, 948, 640, 100}));
    step(59 * SECOND);
    settle();
    EXPECT_THAT(requests(FOOTER), SizeIs(1));

    // The second answer is held back, so when its request has reached the server there is nothing
    // yet to replace the first page. One view at that moment means the old page stays up until the
    // new one has come.
    hold(FOOTER);
    step(2 * SECOND);
    waitForRequests(FOOTER, 2);
    EXPECT_EQ(viewCount(), 1);
}

TEST_P(BannerTest, AFailedPageStaysHiddenAndIsTriedAgainEveryTenSeconds) {
    const AdServer::Answer failures[] = {page("Not Found"),          page("404"),
                                         page("ページがありません"), page(""),
                                         {500, page("Sale").body},   {200, std::string(2 << 20, 'x')}};
    serve(FOOTER, page("Error 404"));
    startOnline(SceneId::StandbyScene);
    // Moves the checks halfway between two attempts, so each step of ten seconds below holds
    // exactly one and does not begin or end on it.
    step(5 * SECOND);
    for (const AdServer::Answer& failure : failures) {
        const std::size_t before = requests(FOOTER).size();
        serve(FOOTER, failure);
        step(10 * SECOND);
        settle();
        EXPECT_THAT(requests(FOOTER), SizeIs(before + 1));
        EXPECT_EQ(viewCount(), 0) << failure.body.substr(0, 40);
    }
    // The title test is case-sensitive: "cannot" contains "not", but only "Not" marks an error
    // page.
    serve(FOOTER, page("cannot miss"));
    step(10 * SECOND);
    settle();
    EXPECT_TRUE(viewOf(FOOTER));
}

TEST_P(BannerTest, ALinkGoesToTheBrowserUnlessItIsListedOrNoWebAddress) {
    serve(LINK_LIST, {{200, "/about/\r\n\r\n /terms/ \r\n"}});
    startOnline(SceneId::StandbyScene);
    // Only the footer's page changes from call to call. The result has to be the browser events
    // since the last call, or the empty lists expected below would still contain /shop/3.
    const auto follow = [this](const std::string& link) {
        serve(FOOTER, page("Sale", link));
        main().ad_fotter->_reload();
        settle();
        tapView(FOOTER);
        return events("browser");
    };
    EXPECT_THAT(follow("/shop/3"), ElementsAre(at("/shop/3")));
    EXPECT_TRUE(viewOf(FOOTER));
    EXPECT_THAT(requests("/shop/"), IsEmpty());

    for (const char* hostile : {"file:///etc/passwd", "javascript:alert(1)", "tel:110", "ssh://127.0.0.1/"})
        EXPECT_THAT(follow(hostile), IsEmpty()) << hostile;

    // Comes last, because a listed link opens in the ad's own view and the footer's page is gone
    // after that.
    EXPECT_THAT(follow("/terms/1"), IsEmpty());
    EXPECT_TRUE(viewOf("/terms/1"));
}

TEST_P(BannerTest, WithoutALinkListEveryLinkStaysInside) {
    // A status of 503 leaves the game without any list, which differs from a list that lacks the
    // link: then /shop/1 would go to the browser.
    serve(LINK_LIST, {{503, "Service Unavailable"}});
    serve(FOOTER, page("Sale"));
    startOnline(SceneId::StandbyScene);
    tapView(FOOTER);
    EXPECT_THAT(events("browser"), IsEmpty());
    EXPECT_TRUE(viewOf("/shop/1"));
}

TEST_P(BannerTest, TheLinkListIsAskedForUntilItComesAndOutlivesAnEmptyAnswer) {
    hold(LINK_LIST);
    start();
    waitForRequests(LINK_LIST, 1);
    // After eleven seconds the first request has been given up, so the answer released here is not
    // used. At 23 seconds the list is still empty and no second request has been made; by 26 the
    // second has filled it.
    step(11 * SECOND);
    release();
    step(12 * SECOND);
    settle();
    EXPECT_THAT(ads().adNG.get_ng_list(), IsEmpty()) << "the answer came too late";
    EXPECT_THAT(requests(LINK_LIST), SizeIs(1));

    step(3 * SECOND);
    settle();
    EXPECT_THAT(ads().adNG.get_ng_list(), ElementsAre("/about/", "/terms/"));
    step(31 * SECOND);
    settle();
    EXPECT_THAT(requests(LINK_LIST), SizeIs(2));

    serve(LINK_LIST, {{200, " \r\n"}});
    restart();
    settle();
    EXPECT_THAT(ads().adNG.get_ng_list(), ElementsAre("/about/", "/terms/"));
}

TEST_P(BannerTest, OnAFirstRunALinkGoesWhereTheServersListSaysWhateverTheListsLinesAreLike) {
    // Each entry has a slash on both sides, so /p99/ is not found in /p999/1 and only the last
    // entry can match that link.
    std::string many;
    for (int page = 0; page < 1000; ++page)
        many += "/p" + std::to_string(page) + "/\r\n";
    const std::string longPath = "/" + std::string(600, 'a');
    struct Case {
        const char* what;
        std::string answer;
        std::string link;
        bool toTheBrowser;
    };
    // toTheBrowser is false for a link that matches an entry, and also for an answer without
    // entries, since without a list every link stays inside. Control bytes still make a list, one
    // that /shop/3 does not match. Only CR LF ends a line: with LF alone, /terms/ is buried in a
    // longer entry.
    const Case cases[] = {
        {"lines ended by CR LF, a listed link", "/about/\r\n/terms/\r\n", "/terms/1", false},
        {"lines ended by CR LF, another link", "/about/\r\n/terms/\r\n", "/shop/3", true},
        {"lines ended by LF alone are one entry that matches nothing", "/about/\n/terms/\n", "/terms/1", true},
        {"blank lines and spaces around an entry", "\r\n\r\n /terms/ \r\n\r\n/about/", "/terms/1", false},
        {"a host written in Japanese", "/about/\r\n例え.jp/lp", at("/例え.jp/lp/1"), false},
        {"an entry as long as a link", "/about/\r\n" + longPath, longPath + "/1", false},
        {"the last of many entries", many, "/p999/1", false},
        {"nothing but control bytes", std::string(3, '\x01') + "\r\n\x7F", "/shop/3", true},
        {"an empty answer", "", "/shop/3", false},
        {"an answer of blanks", " \r\n\r\n ", "/shop/3", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A list stored by the previous case would stay in force under an empty answer. If there
        // is no such file, remove just returns false.
        std::filesystem::remove(options.dataDir + "/ng_ad_string.json");
        serve(LINK_LIST, {{200, each.answer}});
        serve(FOOTER, page("Sale", each.link));
        startOnline(SceneId::StandbyScene);
        tapView(FOOTER);
        EXPECT_THAT(events("browser"), SizeIs(each.toTheBrowser ? 1 : 0));
        EXPECT_EQ(viewOf(FOOTER).has_value(), each.toTheBrowser) << "the ad is left for the linked page";
    }
}

TEST_P(BannerTest, TheLargestLinkListFitsTheStoreAndAHostileStoreIsSetAside) {
    // What an earlier run may have left: a list too large to read.
    std::ofstream(options.dataDir + "/ng_ad_string.json") << R"({"ngArray":[")" << std::string(5 << 20, 'x') << "\"]}";
    // The answers that grow most on disk: bytes that are not UTF-8, and quotes.
    std::string answer;
    // Each round adds six bytes that make two entries, the byte FF and a quote, so 18 bytes would
    // make 6. The count expected below also means that equal entries are not merged.
    while (answer.size() + 6 <= Web::LARGEST_BODY)
        answer += "\xFF\r\n\"\r\n";
    serve(LINK_LIST, {{200, answer}});
    start();
    settle();
    const std::size_t kept = ads().adNG.get_ng_list().size();
    EXPECT_EQ(kept, answer.size() / 3);
    // Quotes must be escaped in JSON, so the file grows beyond the answer. It has to stay under 4
    // MiB, 4194304 bytes; the planted one held more than 5 MiB.
    EXPECT_LT(std::filesystem::file_size(options.dataDir + "/ng_ad_string.json"), 4 << 20);

    serve(LINK_LIST, {{200, std::string(Web::LARGEST_BODY, '\xFF')}});
    restart();
    settle();
    EXPECT_THAT(ads().adNG.get_ng_list(), ElementsAre(std::string(Web::LARGEST_BODY, '\xFF')));
    // The normal answer is back and would give two entries. Nothing is settled before the check,
    // so a size of one shows that the list came from the store.
    serve(LINK_LIST, std::nullopt);
    restart();
    EXPECT_THAT(ads().adNG.get_ng_list(), SizeIs(1)) << "what was written is read back";
    std::vector<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(options.dataDir))
        files.push_back(file.path().filename());
    EXPECT_THAT(files, UnorderedElementsAre("vumo.json", "vumo.json.good", "ng_ad_string.json",
                                            "ng_ad_string.json.good", "ng_ad_string.json.damaged"));
}

TEST_P(BannerTest, AStoredListOfNothingButGapsSendsLinksToTheBrowser) {
    // The array is there but holds no string. It still counts as a list, one that matches nothing,
    // and the empty answer does not replace it; so /terms/1 leaves, where without a list it would
    // stay inside.
    std::ofstream(options.dataDir + "/ng_ad_string.json") << R"({"ngArray":[null,7]})";
    serve(LINK_LIST, {{200, ""}});
    serve(FOOTER, page("Sale", "/terms/1"));
    startOnline(SceneId::StandbyScene);
    tapView(FOOTER);
    EXPECT_THAT(events("browser"), ElementsAre(at("/terms/1")));
}

TEST_P(BannerTest, ADialogsRectangleLiesOnItsPlaceholderAndGoesWithTheDialog) {
    startOnline(SceneId::SendenScene, R"("money":100000000)");
    waitAndTap("_dialog.senden_btn");
    stepUntil([this] { return game->canTap("sendenchu_pop._dialog._in.close_btn"); });
    step(SECOND);
    settle();
    const Point corner = game->get("sendenchu_pop._dialog._in.rec_384").localToGlobal();
    // The placeholder gives only the corner. The height follows from the width and the 600 by 500
    // in the page's name: 384 * 500 / 600 = 320.
    EXPECT_EQ(viewOf("width=384"), (Rect{corner.x, corner.y, 384, 320}));
    tap("sendenchu_pop._dialog._in.close_btn");
    step(SECOND);
    EXPECT_FALSE(viewOf("width=384"));
}

TEST_P(BannerTest, TheMapsWideAdMakesWayForAnAreasDialog) {
    startOnline(SceneId::MapScene);
    step(SECOND);
    settle();
    EXPECT_TRUE(viewOf("_300_180"));
    game->tap(clip("mapMC.houseMC1").localToGlobal());
    step(SECOND);
    EXPECT_FALSE(viewOf("_300_180"));
    tap("henkou_pop._dialog._in.cancel_btn");
    step(2 * SECOND);
    EXPECT_TRUE(viewOf("_300_180"));
}

TEST_P(BannerTest, TheStreetsWideAdDoesNotLieOverTheSettings) {
    startOnline(SceneId::ScoutScene, holding({1}));
    EXPECT_TRUE(viewOf("_300_180"));
    waitAndTap("_hd.setting_btn");
    step(SECOND);
    EXPECT_FALSE(viewOf("_300_180"));
    tap("/setting_pop.my_pop._in.close_btn");
    stepUntil([this] { return viewOf("_300_180").has_value(); }, 10 * SECOND);
}

TEST_P(BannerTest, TheStreetsWideAdNeverMeetsTheBannerOfAWomanComingIntoView) {
    for (const auto& [width, height] : {std::pair{640, 960}, {720, 1560}, {768, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        options.screenWidth = width;
        options.screenHeight = height;
        startOnline(SceneId::ScoutScene);
        stepUntil([this] { return isShown("arriveMC"); }, 60 * SECOND);
        int frames = 0;
        std::optional<Rect> met;
        for (; isShown("arriveMC"); step(), ++frames) {
            const std::optional<Rect> ad = viewOf("_300_180");
            ASSERT_TRUE(ad);
            const Rect banner = game->get("arriveMC").stageBounds();
            // Only the first meeting is kept and the loop goes on, so the frame count below still
            // covers the whole passage.
            if (!met && !ad->intersected(banner).isEmpty())
                met = banner;
        }
        // The message is built only when the check fails, and then met holds a rectangle, so *met
        // is not read while it is empty.
        EXPECT_FALSE(met) << testing::PrintToString(*met);
        EXPECT_GT(frames, 20);
    }
}

TEST_P(BannerTest, TheCarMenusPlateShowsItsMottoUntilItsPageHasCome) {
    const std::string menu = "sendencarMenu._dialog._in.";
    const auto open = [&] {
        tap("car_btn");
        stepUntil([&] { return isShown(menu + "close_btn"); });
        step();
    };

    // Every path starts with a slash, so all answers are held, among them the one that sinsaCheck
    // depends on. The plate drawn in this state, without ads, is the reference picture of the
    // motto.
    hold("/");
    startAt(SceneId::ScoutScene, holding({1}));
    open();
    ASSERT_FALSE(ads().sinsaCheck());
    const std::vector<Color> motto = plate(menu + "feed_80");
    tap(menu + "close_btn");
    stepUntil([&] { return !isShown("sendencarMenu"); });
    release();
    settle();
    ASSERT_TRUE(ads().sinsaCheck());

    // Now only this plate's page is held. Waiting for its request first makes sure that the checks
    // below run while the page is on its way.
    hold("bgcolor=171815");
    open();
    waitForRequests("bgcolor=171815", 1);
    step(2 * SECOND);
    EXPECT_FALSE(viewOf("bgcolor=171815"));
    EXPECT_TRUE(isShown(menu + "feed_waku"));
    EXPECT_TRUE(plate(menu + "feed_80") == motto) << "the plate is not the motto while its page loads";

    release();
    settle();
    const Rect place = game->get(menu + "feed_80").stageBounds();
    EXPECT_EQ(viewOf("bgcolor=171815"), (Rect{place.x, place.y, 550, 80}));
}

TEST_P(BannerTest, ARectanglesSubstituteStandsInWithoutAdsAndAFramesOwnMottoWhileItsPageLoads) {
    // One place where a rectangle can appear. page is the part of the address by which requests
    // and views are found; substitute is shown without ads, frame with them. An empty motto means
    // the frame stays bare until the page comes.
    struct Screen {
        std::string name;
        std::function<void()> open;
        std::string page, frame, substitute, placeholder;
        /// The motto that the frame holds under the page, if it has one.
        std::string motto;
    };
    const std::string notice = "levelup_pop._dialog._in.", fame = "sendenchu_pop._dialog._in.";
    const Screen screens[] = {
        {"a notice",
         [&] {
             // The notice opens as the hub starts, and its page is being held: no settling on the way there.
             startOnline(SceneId::ListScene, holding({1}) + R"(,"scoutExps":[null,9999,0,0,0,0,0,0,0])");
             goTo(SceneId::StandbyScene);
             stepUntil([&] { return game->canTap(notice + "close_btn"); });
         },
         "width=384", notice + "_waku", notice + "dummyMC", notice + "rect_384"},
        {"the day's result", [&] { endADay(); }, "width=540", SHEET + "_waku", SHEET + "shakunMC", SHEET + "ad_rect"},
        {"a rise in fame",
         [&] {
             startOnline(SceneId::SendenScene, R"("money":100000000)");
             waitAndTap("_dialog.senden_btn");
             stepUntil([&] { return clip("sendenchu_pop._dialog").isAtLastFrame(); });
         },
         "width=384", fame + "_waku", fame + "dummyMC", fame + "rec_384", fame + "_waku.shakunMC"},
    };
    // The frame's own inside, which shows where nothing covers it.
    const Color empty = *Color::parse("#1D1033");
    const std::string online = options.server;

    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        options.server = "127.0.0.1:1";
        screen.open();
        ASSERT_FALSE(ads().sinsaCheck());
        EXPECT_TRUE(isShown(screen.substitute));
        EXPECT_FALSE(isShown(screen.frame));
        EXPECT_EQ(viewCount(), 0);

        options.server = online;
        // Counted before the screen opens, because a notice and a rise in fame share the page of
        // width 384 and an earlier round has already asked for it.
        const std::size_t asked = requests(screen.page).size();
        hold(screen.page);
        screen.open();
        ASSERT_TRUE(ads().sinsaCheck());
        step();
        waitForRequests(screen.page, asked + 1);
        step(2 * SECOND);
        EXPECT_FALSE(viewOf(screen.page));
        EXPECT_TRUE(isShown(screen.frame));
        EXPECT_FALSE(isShown(screen.substitute));
        const std::vector<Color> inside = plate(screen.placeholder);
        const auto bare = static_cast<std::size_t>(std::ranges::count(inside, empty));
        const Rect place = game->get(screen.placeholder).stageBounds();
        // A place of 384 by 320 at a whole-number corner gives 119 by 98 samples, 11662 in all. A
        // bare frame must then show more than 10495 of them in its own colour, a frame with a
        // motto fewer than 583.
        if (screen.motto.empty()) {
            EXPECT_GT(bare, inside.size() * 9 / 10) << "something stands in the frame while its page loads";
        } else {
            EXPECT_LT(bare, inside.size() / 20) << "the frame stands empty";
            EXPECT_EQ(game->get(screen.motto).stageBounds().intersected(place), place)
                << "the motto does not fill the frame";
        }

        release();
        settle();
        EXPECT_EQ(viewOf(screen.page), place);
    }
}

TEST_P(BannerTest, TheResultSheetsAdMakesWayForTheWheelAndComesBackWhenItCloses) {
    endADay();
    settle();
    const Rect place = game->get(SHEET + "ad_rect").stageBounds();
    ASSERT_EQ(viewOf("width=540"), place);
    waitAndTap(SHEET + "shosai_btn");
    step(SECOND);
    EXPECT_FALSE(viewOf("width=540"));
    waitAndTap("result_pop.shosai_pop.back_btn");
    step();
    EXPECT_EQ(viewOf("width=540"), place);
}

TEST_P(BannerTest, ANoticeAsksForAFreshPageAsItOpensOnceItsPageHasGrownOld) {
    const std::string notice = "levelup_pop._dialog._in.";
    startOnline(SceneId::StandbyScene, holding({1}) + R"(,"scoutExps":[null,9999,0,0,0,0,0,0,0])");
    waitAndTap(notice + "close_btn");
    settle();
    ASSERT_THAT(requests("width=384"), SizeIs(1));

    // A minute later the page is old, and the next notice opens.
    step(61 * SECOND);
    savedata().setScoutExp(1, 99999);
    goTo(SceneId::StandbyScene);
    ASSERT_TRUE(isShown("levelup_pop"));
    // The dialog is still moving here, so the request awaited next belongs to the start of the
    // opening and not to its end.
    EXPECT_FALSE(clip("levelup_pop._dialog").isAtLastFrame());
    waitForRequests("width=384", 2);
    settle();
    stepUntil([&] { return game->canTap(notice + "close_btn"); });
    const Rect place = game->get(notice + "rect_384").stageBounds();
    EXPECT_EQ(viewOf("width=384"), place);
}

TEST_P(BannerTest, AServerThatIsDownOrSilentCostsNoFrameAndLeavesPicturesInTheAdsPlaces) {
    // Returns the frame count at which the substitute picture is up. If the game waited for the
    // network on the way, a silent server and an unreachable one could give different counts.
    const auto framesToARaise = [this] {
        startAt(SceneId::SendenScene, R"("money":100000000)");
        waitAndTap("_dialog.senden_btn");
        stepUntil([this] { return isShown("sendenchu_pop._dialog._in.dummyMC"); });
        EXPECT_FALSE(isShown("sendenchu_pop._dialog._in._waku"));
        EXPECT_EQ(viewCount(), 0);
        return game->frameCount();
    };
    hold("/");
    const auto whileSilent = framesToARaise();
    options.server = "127.0.0.1:1";
    EXPECT_EQ(framesToARaise(), whileSilent);
}

} // namespace
} // namespace vumo
