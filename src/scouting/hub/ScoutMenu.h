#pragma once

#include "frame/GameClip.h"
#include "frame/TextReplace.h"
#include "runtime/Tween.h"

#include <optional>

namespace vumo {

/// The smartphone in the hub. A tap only files a request, which the hub carries out.
class ScoutMenu : public GameClip {
public:
    /// What the tutorial leaves the player.
    enum Restriction { NO_RESTRICTION = 0, TO_MAP_ONLY = 1, TO_GAME_START_ONLY = 2 };

    explicit ScoutMenu(ClipSource source);

    void _start();
    void play_loop();
    void _remove() { splashTw.stop(); }

    Restriction seigenFlg = NO_RESTRICTION;
    bool toGameSceneFlg = false;
    bool viewAreaFlg = false;
    bool viewHensaiFlg = false;
    bool viewSendenFlg = false;
    bool viewListFlg = false;

    Clip& menuBox = child("menuBox");
    Clip& scout_icon = menuBox.child("scout_icon");
    Clip& start_btn = menuBox.child("start_btn");

private:
    void stretchForTallScreen();
    void reloadClock();
    void addEvents();
    void addShortcut(Clip& button, Restriction allowedUnder, bool& request);
    /// A splash grows from the size of `icon` before the request is filed.
    void addApp(Clip& button, const Clip& icon, const char* splashName, bool& request);
    void splash(Clip& picture, const Clip& icon, bool& request);

    Clip& hensai_icon = menuBox.child("hensai_icon");
    Clip& list_btn = menuBox.child("list_btn");
    TextReplace timeRp{menuBox.child<TextField>("_accessaries.clock_txt")};
    Tween splashTw;
    bool isOpening = false;
    int time_loop_cnt = 0;
};

} // namespace vumo
