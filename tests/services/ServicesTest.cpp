/*
 * Checks what the game sends to its servers and how it acts on the answers: the requests of a
 * first start, the install report, the shared link, the push registration and the review prompt.
 * These tests run once for each device kind on the fixture's own server, and compare recorded
 * requests, outside events and the keys stored on disk. The last test needs neither a game nor a
 * server and calls one static function.
 */
#include "OnlineTest.h"
#include "services/KnPushIOS.h"
#include "services/MyTweet.h"

namespace vumo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using ServicesTest = OnlineTest;
ON_EVERY_DEVICE(ServicesTest);

TEST_P(ServicesTest, AFirstStartSendsTheseRequestsAndNoOthers) {
    start();
    settle();
    // Compared without regard to order, since the requests may reach the server's threads in any
    // order.
    EXPECT_THAT(requests(), testing::UnorderedElementsAre("/api_v1/ad_ng_list.php?xram=N",
                                                          "/app_cm/300x250_disp_ver2.php?app_id=95&v_no=1.0.0&xram=N",
                                                          "/ad/vumo/vumo_600_500.php?app_id=95&v_no=1.0.0&xram=N",
                                                          "/ad/vumo/vumo_fotter.php?app_id=95&v_no=1.0.0&xram=N",
                                                          std::string("/install/vumo_install.php?ram=N&os=") +
                                                              (isIos() ? "1" : "2")));
}

TEST_P(ServicesTest, TheInstallIsReportedAtEveryStartUntilItSucceeds) {
    // The body says "OK" under a failing status, and the later success has an empty body, so it is
    // the status that must decide.
    serve(INSTALL, {{500, "OK"}});
    start();
    settle();
    EXPECT_NE(stored("install"), 1);
    serve(INSTALL, {{200, ""}});
    restart();
    settle();
    EXPECT_EQ(stored("install"), 1);
    restart();
    settle();
    // Three starts, two reports: the first fails, the second succeeds and sets the flag, and the
    // third sends nothing.
    EXPECT_THAT(requests(INSTALL), SizeIs(2));
}

TEST_P(ServicesTest, ASharedTextEndsWithTheLinkOnceTheServerHasGivenOne) {
    const std::string message = "ミラベルカ\n社長「返せ」\nアプリ→" + at("/kv-vumo") + "\n\n";
    serve(SHARE_LINK, {{404, "no such page"}});
    startOnline(SceneId::StandbyScene);
    shareLine("社長", "返せ");
    EXPECT_THAT(events("share"), ElementsAre(message));

    serve(SHARE_LINK, {{200, "abc\n"}});
    for (int visit = 0; visit < 2; ++visit) {
        goTo(SceneId::StandbyScene);
        settle();
    }
    shareLine("社長", "返せ");
    EXPECT_THAT(events("share"), ElementsAre(message + "abc\n"));
    // Two requests for three visits: the 404 leaves the link to be asked for again, and once it
    // has arrived it is not fetched anew.
    EXPECT_EQ(requests(SHARE_LINK), std::vector<std::string>(2, "/api_v1/get_movie_urlstall.php?ram=N&app_id=95"));
}

TEST_P(ServicesTest, OnlyIosExplainsPushAndThenRegistersOnceWithThePushServer) {
    // `pushServer` still points at the fixture's server, so the requests compared at the end are
    // those of the push service alone.
    options.server = "127.0.0.1:1";
    options.nowMs = 4'102'444'800'000; // 2100, past the end of 32-bit seconds
    start(VETERAN + std::string(R"(,"pushFlg":0)"));
    settle();
    waitForScene("TitleScene");
    step();
    ASSERT_EQ(isShown("push_pop"), isIos());
    if (isIos()) {
        step(SECOND);
        // The explanation keeps the start button out of reach, and the flag must stay 0 until the
        // player has pressed OK.
        EXPECT_FALSE(game->canTap("titleMC.start_btn._in"));
        EXPECT_EQ(stored("pushFlg"), 0);
        tap("push_pop._in.ok_btn");
        step(SECOND);
    }
    settle();
    EXPECT_EQ(stored("pushFlg"), 1);
    restart();
    waitForScene("TitleScene");
    step(SECOND);
    settle();
    EXPECT_FALSE(isShown("push_pop"));
    // The count covers both starts, so a second registration after the restart would show up here.
    EXPECT_EQ(requests(),
              std::vector<std::string>(isIos() ? 1 : 0, "/APN/"
                                                        "regist.php?registration_id=%3C76756d6f%207374616e%20642d696e%"
                                                        "3E&app_id=kv-vumo&client_id=1&apn_div=development"));
}

TEST_P(ServicesTest, EitherAnswerToTheReviewPromptEndsTheAsking) {
    // Each round writes a new store, so the flag set by the first answer does not carry over to
    // the second.
    for (const bool yes : {true, false}) {
        startOnline(SceneId::StandbyScene, R"("days":3)");
        step(SECOND);
        EXPECT_FALSE(game->canTap("mySmartphone.menuBox.start_btn"));
        tap(yes ? "review_pop._dialog.yes_btn" : "review_pop._dialog.no_btn");
        EXPECT_EQ(events("browser"), std::vector<std::string>(yes ? 1 : 0, at("/api_v1/review.php?app_id=95")));
        EXPECT_FALSE(isShown("review_pop"));
        EXPECT_EQ(stored("rev_yudoFlg"), 1);
        goTo(SceneId::StandbyScene);
        EXPECT_FALSE(isShown("review_pop"));
    }
}

TEST_P(ServicesTest, NoReviewIsAskedOfABeginnerOfAReviewerOrWithoutAServer) {
    // Two days is one short of the three at which the test above sees the prompt. In the second
    // case the days suffice, and `review` alone holds it back.
    for (const char* keys : {R"("days":2)", R"("days":3,"review":1)"}) {
        startOnline(SceneId::StandbyScene, keys);
        EXPECT_FALSE(isShown("review_pop")) << keys;
    }
    options.server = "127.0.0.1:1";
    startOnline(SceneId::StandbyScene, R"("days":3)");
    EXPECT_FALSE(isShown("review_pop"));
}

TEST(PushEnvironmentTest, ProductionWinsUnlessItIsCommentedOut) {
    const std::string development = "<string>development</string>", production = "<string>\n\tproduction　</string>";
    // Production comes second here and has a line break, a tab and a wide space around it, so
    // neither order nor spacing may matter.
    EXPECT_EQ(KnPushIOS::pushEnvironment(development + production), "production");
    EXPECT_EQ(KnPushIOS::pushEnvironment("<!-- " + production + " -->" + development), "development");
    EXPECT_EQ(KnPushIOS::pushEnvironment("<!--" + development + "-->"), "");
}

} // namespace
} // namespace vumo
