/*
 * Holds the staging of a failed date as one fixed row of choices, found by key on construction and
 * read through getters.
 */
#pragma once

#include <string>

namespace vumo {

/// How a failed date is acted out, by the woman's failure key. An unknown key gives zeros throughout.
class ScenerioData {
public:
    // In each of these enums the zero value means that nothing was chosen, which is what an
    // unmatched key gives.
    enum Motion { NO_MOTION, WALK_TO_RIGHT, WALK_TO_LEFT, FLY_TO_RIGHT, FADE_OUT, STANDING, WALK_TO_MAN };
    enum Timing { NO_TIMING, TIMING_SAME, TIMING_FIRST_MAN, TIMING_FIRST_WOMAN, TIMING_INTERACTIVE };
    // A known row may hold EMO_NONE too, as とび蹴り does for the man, so an emotion can't tell
    // whether a key was found.
    enum Emotion { EMO_NONE, EMO_OK, EMO_TALKING, EMO_BAD, EMO_ANGRY, EMO_CRY, EMO_HEART, EMO_FUN };
    enum Reaction {
        NO_REACTION,
        MAN_REACTION_BASH,
        MAN_REACTION_WHITEOUT,
        MAN_REACTION_CRY,
        MAN_REACTION_FALLDOWN,
        MAN_REACTION_TAKEOUT,
    };
    enum PlusEffect { NO_EFFECT, PLUS_EFFECT_PIE, PLUS_EFFECT_KNOCK, PLUS_SHUTTER_SE };
    static constexpr bool isINTERACTIVE = true;

    ScenerioData(std::string successScenerio, std::string failureScenerio);
    // Builds a scenario just to look at its order: 怒る gives TIMING_SAME and so true, an unknown
    // key NO_TIMING and so false.
    static bool isFailureKey(const std::string& key) { return ScenerioData("", key).getPlayJunban() != NO_TIMING; }

    Motion getWomanMotionNo() const { return act.womanMotion; }
    Motion getManMotionNo() const { return act.manMotion; }
    Timing getPlayJunban() const { return act.order; }
    Emotion getFailureWomanEmotionNo() const { return act.womanEmotion; }
    Emotion getFailureManEmotionNo() const { return act.manEmotion; }
    Reaction getFailureManReactionNo() const { return act.reaction; }
    /// Whether her walk ends in her one-time move.
    bool getWomanInteractive() const { return act.interactive; }
    PlusEffect getPlusEffectNo() const { return act.effect; }

private:
    // The constructor's table fills this by position. Swapping the two motions or the two emotions
    // would still compile and exchange the roles of man and woman.
    struct Act {
        Motion womanMotion, manMotion;
        Timing order;
        Emotion womanEmotion, manEmotion;
        Reaction reaction;
        bool interactive;
        PlusEffect effect;
    };

    std::string successKey;
    std::string failureKey;
    Act act{};
};

} // namespace vumo
