/*
 * Fills the sound manager with the game's catalogue and applies the player's mute setting to it.
 * The constructor walks two constant tables, one handed row by row to addSE and the other to
 * addBGM, and then reads soundNg from main's store. After that the settings dialog calls setMuted
 * whenever the switch is turned. A new sound needs an id in the header and a row in one of these
 * tables.
 */
#include "frame/SoundMaster.h"

#include "frame/Main.h"
#include "runtime/ports/Store.h"

namespace vumo {

// Reads main.so before it returns, so the store must already be usable when this object is built.
SoundMaster::SoundMaster(const Main& main) {
    // Rows are filled by position, and the order differs from that of addSE and addBGM: the volume
    // is third here but fifth in those calls. Whoever reorders the fields must reorder the rows
    // too.
    struct Entry {
        Id id;
        const char* asset;
        double volume;
        int startMs = 0;
        int passes = 1;
    };
    // A row may stop after its volume and then starts at 0 ms for one pass. SE_ALERT adds 50, a
    // start offset with still one pass. SE_VIBLATION has to write out the 0 to reach the field
    // behind it, its 10000 passes.
    static constexpr Entry EFFECTS[] = {
        {SE_CLICK, "ClickSound", VOLME_90},
        {SE_OPENMC, "OpenSound", VOLME_60},
        {SE_CLOSEMC, "CloseSound", VOLME_60},
        {SE_ARM, "ArmSound", VOLME_60},
        {SE_DUSTBOX_OPEN, "DustOpenSound", VOLME_60},
        {SE_ELEVATOR_OPEN, "ElevatorChaimSound", VOLME_60},
        {SE_PAGE, "PageSound", VOLME_60},
        {SE_SLASH, "SlashSound", VOLME_60},
        {SE_VIBLATION, "VibrateSound", VOLME_10, 0, 10000},
        {SE_CALLING_PHONE_OPEN, "TelOpenSound", VOLME_60},
        {SE_SMAPHO_TAP, "SpOpenSound", VOLME_60},
        {SE_FALLEN, "FallSound", VOLME_60},
        {SE_CASHER, "CashSound", VOLME_60},
        {SE_MACHINE_BASH, "BashSound", VOLME_60},
        {SE_ONE_COIN, "SingleCoinSound", VOLME_60},
        {SE_MANY_COIN, "ManyCoinSound", VOLME_60},
        {SE_SCRATCH, "ScratchSound", VOLME_60},
        {SE_LINE, "LineSound", VOLME_90},
        {SE_HIKIZURU, "HikizuruSound", VOLME_70},
        {SE_KICK, "KickSound", VOLME_90},
        {SE_YELL, "YellSound", VOLME_70},
        {SE_DECIDE_PLAN, "PlanSound", VOLME_70},
        {SE_THUNDER, "ThunderSound", VOLME_70},
        {SE_STOP_DICE, "StopDiceSound", VOLME_70},
        {SE_LETS_SCOUTING, "ScoutingSound", VOLME_60},
        {SE_CHIRASHI, "ChirashiSound", VOLME_70},
        {SE_IGNITION, "IgnitionSound", VOLME_70},
        {SE_RETURN_CAR, "ReturnCarSound", VOLME_70},
        {SE_KAKOU, "KakouSound", VOLME_70},
        {SE_CAMERA_SHUTTER, "ShutterSound", VOLME_150},
        {SE_HEART, "HeartSound", VOLME_70},
        {SE_ONPU, "OnpuSound", VOLME_70},
        {SE_ANGRY, "AngrySound", VOLME_70},
        {SE_ALERT, "AlertSound", VOLME_70, 50},
        {SE_GET_NEW_AREA, "AreaKaihouSound", VOLME_70},
        {SE_GET_NEW_SENDENCAR, "SendenCarGetSound", VOLME_100},
        {SE_WIN_JINGLE, "WinJingleSound", VOLME_100},
        {SE_LOSE_JINGLE, "LoseJingleSound", VOLME_70},
        {SE_SUPER_WIN, "ZoroWinSound", VOLME_70, 50},
        {SE_SCOUT_FAILURE, "FailureSound", VOLME_250, 30},
        {SE_SCOUT_SUCCESS, "SuccessSound", VOLME_100},
        {SE_ANSWER_TRUE, "AnswerTrueSound", VOLME_150, 200},
        {SE_SENTAKUSHI, "SentakushiSound", VOLME_100},
        {SE_SENTAKUSHI_TAP, "SentakushiTapSound", VOLME_100},
        {SE_LEVELUP, "ScoutLvupSound", VOLME_100},
        {SE_TISSUE_COST, "TissueCostSound", VOLME_60, 30},
        {SE_SCOUT_GAUGE, "ScoutGaugeSound", VOLME_100},
        {SE_THREE_DOTS, "ThreeDotSound", VOLME_100},
        {SE_DATE_SUCCESS, "DateSuccessSound", VOLME_100},
        {SE_DATE_FAILURE, "DateFailureSound", VOLME_100},
        {SE_OK, "OkaySound", VOLME_100},
        {SE_KANRANSHA, "KanranshaSound", VOLME_100},
        {SE_PARTY_OPEN, "PartyOpenSound", VOLME_100},
        {SE_FIREWORKS, "FireWorkSound", VOLME_100, 0, 1000},
        {SE_BINDER, "BinderSound", VOLME_100},
        {SE_IKASAMA, "IkasamaSound", VOLME_100},
        {SE_WARNNING, "WarnningSound", VOLME_100},
        {SE_DICEROLL, "DiceRollSound", VOLME_100, 0, 1000},
        {SE_E1SOUND, "E1Sound", VOLME_80},
        {SE_E2SOUND, "E2Sound", VOLME_80},
        {SE_E3SOUND, "E3Sound", VOLME_80},
        {SE_E4SOUND, "E4Sound", VOLME_80},
        {SE_E5SOUND, "E5Sound", VOLME_80},
        {SE_E7SOUND, "E7Sound", VOLME_80},
        {SE_E8SOUND, "E8Sound", VOLME_80},
        {SE_E9SOUND, "E9Sound", VOLME_80},
        {SE_E10SOUND, "E10Sound", VOLME_80},
        {SE_E11SOUND, "E11Sound", VOLME_80},
        {SE_E13SOUND, "E13Sound", VOLME_80},
        {SE_E14SOUND, "E14Sound", VOLME_30},
        {SE_E15SOUND, "E15Sound", VOLME_80},
    };
    // The fourth value is the start offset in milliseconds, so BGM_LIST begins 145 ms into its
    // asset. No row sets passes, since the loop below gives all music the same count. BGM_CLAIM
    // needs no row, as its id equals that of BGM_LOUNGE.
    static constexpr Entry MUSIC[] = {
        {BGM_LOUNGE, "LoungeSound", VOLME_70, 40},
        {BGM_HENSAI, "HensaiSound", VOLME_70, 85},
        {BGM_RESULT, "ResultBgSound", VOLME_70, 10},
        {BGM_STANDBY, "StandbySound", VOLME_50, 50},
        {BGM_LIST, "ListSound", VOLME_70, 145},
        {BGM_TITLE, "TitleSound", VOLME_70, 90},
        {BGM_BATTLE, "GumbleSound", VOLME_70, 30},
        {BGM_MAP, "MapSound", VOLME_90, 57},
        {BGM_CHIMEIDO, "ChimeidoSound", VOLME_70, 30},
        {BGM_AREA1, "HokkaidoSound", VOLME_70, 0},
        {BGM_AREA2, "TouhokuSound", VOLME_70, 15},
        {BGM_AREA3, "KantoSound", VOLME_70, 85},
        {BGM_AREA4, "ChubuSound", VOLME_70, 20},
        {BGM_AREA5, "KinkiSound", VOLME_70, 40},
        {BGM_AREA6, "ChugokuSound", VOLME_70, 40},
        {BGM_AREA7, "ShikokuSound", VOLME_70, 30},
        {BGM_AREA8, "KyushuSound", VOLME_70, 95},
        {BGM_OP, "E6Sound", VOLME_70, 50},
        {BGM_SHACHO_THEME, "ShachoThemeSound", VOLME_70, 19},
        {BGM_ED, "E12Sound", VOLME_70, 0},
    };
    // A large count rather than a true endless loop: a piece of one second would run for 100,000
    // seconds, nearly 28 hours.
    constexpr int UNTIL_STOPPED = 100000;

    // The last argument is true for SE_CLICK alone. The comparison is by the text of the id, not
    // by its address.
    for (const Entry& entry : EFFECTS)
        addSE(entry.id, entry.asset, entry.startMs, entry.passes, entry.volume, entry.id == SE_CLICK);
    for (const Entry& entry : MUSIC)
        addBGM(entry.id, entry.asset, entry.startMs, UNTIL_STOPPED, entry.volume);
    // Comes after both loops, so the whole catalogue is registered when the setting is applied.
    // Any stored number but 1 leaves the sound on.
    setMuted(main.so.number("soundNg") == 1);
}

// Switches music and effects together and may be called again with the same value. It stores
// nothing: a caller that wants the choice to last writes soundNg itself, as
// Setting_pop::toggleSound does.
void SoundMaster::setMuted(bool muted) {
    if (muted) {
        volOffBGM();
        volOffSE();
    } else {
        volOnBGM();
        volOnSE();
    }
}

} // namespace vumo
