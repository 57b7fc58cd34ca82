/*
 * Builds the application object with all that hangs on it, then asks for the first scene. launch
 * calls the helpers in a fixed order, and they hand their results on through fields of Main: the
 * scene controller, for one, is built from the ad manager. Some handlers are connected before the
 * services they use exist, so they count on no event reaching them until launch is through.
 */
#include "app/Application.h"

#include "app/MainShori.h"
#include "app/Scenes.h"
#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "data/StoreKeys.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"
#include "progress/tutorial/Tutorial_pop.h"
#include "runtime/Stage.h"
#include "runtime/ports/Store.h"
#include "services/KnPushIOS.h"
#include "services/MyDB.h"
#include "services/MyMovie.h"
#include "services/MyTweet.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterAdMC.h"

namespace vumo {

namespace {

void listenToLifeCycle(Stage& stage, Main& main) {
    stage.onDeactivate.connect(main, [&main] { MainShori::_chudan(main); });
    stage.onActivate.connect(main, [&main] { MainShori::_active(main); });
    stage.onExiting.connect(main, [&main] { MainShori::_exit(main); });
}

void createAds(Main& main) {
    main.adManager = std::make_shared<AdManager>(main);
    AdManager& ads = *main.adManager;
    // A second way to the object that adManager owns, not an owner itself.
    main.bigAds = &ads;
    ads.useJishaZengamen();
    ads.useJishaWall();
    ads.useInterAdMC();
    ads.interAdMC->setSceneChangeDispCnt(10);
    ads.interAdMC->setSceneChangeDispSec(60);
    ads.interAdMC->setHouchiDispSec(180);
    // No interstitial interrupts the tutorial.
    ads.setInterstitialOn(main.so.number("op") == 1);

    main.ad_fotter = &ads.addFotter();
    main.ad_rectan_540 = &ads.addRectangle(540);
    main.ad_rectan_384 = &ads.addRectangle(384);
    main.ad_icon = &ads.addIcon(80, "B2B095");
    main.ad_feed1 = &ads.addInFeed(550, 80, "F3EDDC", "000000");
    main.ad_feed2 = &ads.addInFeed(550, 80, "171815", "CCCCCC");
    main.ad_wide = &ads.addNativeWide(150, "1F2C48", "AED7FF");
}

void createSceneController(Main& main) {
    main.sceneController = std::make_shared<SceneController>(main, *main.adManager);
    SceneController& scenes = *main.sceneController;
    scenes.set_fps_ok_per(80);
    scenes.set_fps_ok_sec(1);
    registerScenes(scenes);
    const auto push = std::make_shared<KnPushIOS>(main.push_app_id, main.push_client_id, main.push_domain);
    // The closure holds the only lasting shared pointer to the push service made here, so the
    // service lives as long as the callback does.
    scenes.registerForPush = [push] { push->_regist(); };
    // savedata is looked up at the time of the call, because createServices fills it only after
    // this function has returned. Copying the pointer here would store an empty one.
    scenes.tutorialUnderWay = [&main] { return !main.savedata->getTutorialFinishFlg(); };
}

void createServices(Main& main) {
    main.myDB = std::make_shared<MyDB>();
    main.myMovie = std::make_shared<MyMovie>();
    main.myTW = std::make_shared<MyTweet>(main.domain, main.appName, main.appPrefix);
    main.myClickManager = std::make_shared<MyClickManager>(-0.3);
    main.pro = std::make_shared<Pro>(main);
    main.soundMaster = std::make_shared<SoundMaster>(main);
    main.bitmapDataMaster = std::make_shared<BitmapDataMaster>();
    main.savedata = std::make_shared<Savedata>(main);
    // Needs both the tables and the picture cache, so it has to follow the creation of each.
    main.pro->createMaterialList(*main.bitmapDataMaster);
    main.makeTutorialPop = [] { return std::make_shared<Tutorial_pop>(); };
}

// The key ini marks a store that has been set up. Without that check every launch would put op, ed
// and review back to 0 and lose the player's progress in them.
void writeFirstRunKeys(Store& so) {
    if (so.number("ini") != 0)
        return;
    so.set("ini", 1.0);
    for (const char* key : {"op", "ed", "review"})
        so.set(key, 0.0);
    so.flush();
}

// Nothing here sets the key install; as long as it reads 0, each launch calls _install again,
// which is handed the store.
void reportInstall(Main& main) {
    const auto system = main.isOS() == Main::OS::iOS ? MyDB::System::iOS : MyDB::System::Other;
    if (main.so.number("install") == 0)
        main.myDB->_install(main.domain, main.appPrefix, main.so, system);
}

void showFirstScene(SceneController& scenes) {
    // The first picture should not wait a whole second for the gate.
    scenes.onetime_set_fps_ok_per(60);
    // These looser values, 60 and 0.1, stand in for the 80 and 1 of createSceneController and must
    // be set before toScene asks for the scene.
    scenes.onetime_set_fps_ok_sec(0.1);
    scenes.toScene(SceneId::StartScene);
}

} // namespace

// A second call returns the running Main and ignores the settings it was given.
Main& launch(Stage& stage, const Settings& settings) {
    if (Main::exists())
        return Main::getInstance();
    Main& main = *stage.root().addNew<Main>("main", settings);
    // Before anything reads the store: the ads read op, and the sound soundNg.
    StoreKeys::adopt(main.so);
    // The order matters: the ads and the tables read the visible area, and the save state reads the tables.
    MainShori::_constract(main);
    listenToLifeCycle(stage, main);
    createAds(main);
    createSceneController(main);
    createServices(main);
    writeFirstRunKeys(main.so);
    reportInstall(main);
    main.setPushNg(main.so.number("pushNg") == 1);
    showFirstScene(*main.sceneController);
    return main;
}

} // namespace vumo
