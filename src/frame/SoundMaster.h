/*
 * Names the sounds of the game by text ids and ties them to the manager that plays them. The ids
 * are the keys under which the constructor registers its tables, so callers pass these constants
 * to the inherited play calls instead of asset names. The class adds no data of its own; the
 * sounds live in the base class.
 */
#pragma once

#include "frame/sound/MySoundManager.h"

namespace vumo {

// The declaration is enough here because the constructor takes Main only by reference; the source
// file includes the full header.
class Main;

/// The game's sound service: the catalogue of its effects and music, ready to be played by id.
class SoundMaster : public MySoundManager {
public:
    using Id = std::string_view;

    // The ids view string literals, which last as long as the program, so a copy of an Id cannot
    // dangle. An id is independent of its asset's name: "click" plays ClickSound, but "zorowin"
    // plays ZoroWinSound and "okay" OkaySound. Renaming an asset therefore touches only the table
    // in the source file.
    static constexpr Id SE_CLICK = "click";
    static constexpr Id SE_OPENMC = "se_openMC";
    static constexpr Id SE_CLOSEMC = "se_closeMC";
    static constexpr Id SE_ARM = "arm";
    static constexpr Id SE_DUSTBOX_OPEN = "dustopen";
    static constexpr Id SE_ELEVATOR_OPEN = "elevatorOpen";
    static constexpr Id SE_PAGE = "page";
    static constexpr Id SE_SLASH = "slash";
    static constexpr Id SE_VIBLATION = "vibrate";
    static constexpr Id SE_CALLING_PHONE_OPEN = "phoneopen";
    static constexpr Id SE_SMAPHO_TAP = "phonetap";
    static constexpr Id SE_FALLEN = "fall";
    static constexpr Id SE_CASHER = "casher";
    static constexpr Id SE_MACHINE_BASH = "bash";
    static constexpr Id SE_ONE_COIN = "singlecoin";
    static constexpr Id SE_MANY_COIN = "manycoin";
    static constexpr Id SE_SCRATCH = "scratch";
    static constexpr Id SE_LINE = "line_se";
    static constexpr Id SE_HIKIZURU = "hikizuru";
    static constexpr Id SE_KICK = "kick";
    static constexpr Id SE_YELL = "yell";
    static constexpr Id SE_DECIDE_PLAN = "dec_plan";
    static constexpr Id SE_THUNDER = "thunder";
    static constexpr Id SE_STOP_DICE = "stopDice";
    static constexpr Id SE_LETS_SCOUTING = "scouting";
    static constexpr Id SE_CHIRASHI = "chirashi";
    static constexpr Id SE_IGNITION = "ignition";
    static constexpr Id SE_RETURN_CAR = "returncar";
    static constexpr Id SE_KAKOU = "kakou";
    static constexpr Id SE_CAMERA_SHUTTER = "shutter";
    static constexpr Id SE_HEART = "hearts";
    static constexpr Id SE_ONPU = "onpu";
    static constexpr Id SE_ANGRY = "angry";
    static constexpr Id SE_ALERT = "alert";
    static constexpr Id SE_GET_NEW_AREA = "areakaihou";
    static constexpr Id SE_GET_NEW_SENDENCAR = "sendencarget";
    static constexpr Id SE_WIN_JINGLE = "win_jingle";
    static constexpr Id SE_LOSE_JINGLE = "lose_jingle";
    static constexpr Id SE_SUPER_WIN = "zorowin";
    static constexpr Id SE_SCOUT_FAILURE = "failure";
    static constexpr Id SE_SCOUT_SUCCESS = "success";
    static constexpr Id SE_ANSWER_TRUE = "answer_true";
    static constexpr Id SE_SENTAKUSHI = "sentakushi";
    static constexpr Id SE_SENTAKUSHI_TAP = "sentakutap";
    static constexpr Id SE_LEVELUP = "scoutlvup";
    static constexpr Id SE_TISSUE_COST = "tissuecost";
    static constexpr Id SE_SCOUT_GAUGE = "scoutgauge";
    static constexpr Id SE_THREE_DOTS = "three_dot";
    static constexpr Id SE_DATE_SUCCESS = "datesuccess";
    static constexpr Id SE_DATE_FAILURE = "datefailure";
    static constexpr Id SE_OK = "okay";
    static constexpr Id SE_KANRANSHA = "kanran";
    static constexpr Id SE_PARTY_OPEN = "partyopen";
    static constexpr Id SE_FIREWORKS = "firework";
    static constexpr Id SE_BINDER = "binder";
    static constexpr Id SE_IKASAMA = "ikasama";
    static constexpr Id SE_WARNNING = "warnning";
    static constexpr Id SE_DICEROLL = "diceroll";
    // The numbers skip 6 and 12 because the assets E6Sound and E12Sound are registered as music,
    // under BGM_OP and BGM_ED.
    static constexpr Id SE_E1SOUND = "e1";
    static constexpr Id SE_E2SOUND = "e2";
    static constexpr Id SE_E3SOUND = "e3";
    static constexpr Id SE_E4SOUND = "e4";
    static constexpr Id SE_E5SOUND = "e5";
    static constexpr Id SE_E7SOUND = "e7";
    static constexpr Id SE_E8SOUND = "e8";
    static constexpr Id SE_E9SOUND = "e9";
    static constexpr Id SE_E10SOUND = "e10";
    static constexpr Id SE_E11SOUND = "e11";
    static constexpr Id SE_E13SOUND = "e13";
    static constexpr Id SE_E14SOUND = "e14";
    static constexpr Id SE_E15SOUND = "e15";

    // Music and effect ids do not overlap: apart from the next pair, every id in this class is
    // different. A new one should keep to that, since the text is all that tells two sounds apart.
    static constexpr Id BGM_LOUNGE = "lounge";
    // A second name for the same piece. Changing only one of the two texts would leave BGM_CLAIM
    // without a registered sound.
    static constexpr Id BGM_CLAIM = "lounge";
    static constexpr Id BGM_HENSAI = "hensai";
    static constexpr Id BGM_RESULT = "result";
    static constexpr Id BGM_STANDBY = "standby";
    static constexpr Id BGM_LIST = "list_bgm";
    static constexpr Id BGM_TITLE = "titlesound";
    static constexpr Id BGM_BATTLE = "battles";
    static constexpr Id BGM_MAP = "maps";
    static constexpr Id BGM_CHIMEIDO = "chimeido";
    // The area number appears only in the constant's name, not in the id, so code that starts from
    // a number has to choose the constant itself.
    static constexpr Id BGM_AREA1 = "hokkaido";
    static constexpr Id BGM_AREA2 = "touhoku";
    static constexpr Id BGM_AREA3 = "kanto";
    static constexpr Id BGM_AREA4 = "chubu";
    static constexpr Id BGM_AREA5 = "kinki";
    static constexpr Id BGM_AREA6 = "chugoku";
    static constexpr Id BGM_AREA7 = "shikoku";
    static constexpr Id BGM_AREA8 = "kyushu";
    static constexpr Id BGM_OP = "opbgm";
    static constexpr Id BGM_SHACHO_THEME = "shachotheme";
    static constexpr Id BGM_ED = "edbgm";

    // Uses main only to read the stored mute setting during construction; this class keeps no
    // reference to it.
    explicit SoundMaster(const Main& main);

    // Affects playback only and leaves the stored setting as it is.
    void setMuted(bool muted);
};

} // namespace vumo
