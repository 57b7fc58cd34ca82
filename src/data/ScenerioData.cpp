/*
 * Resolves a failure key once, in the constructor, by comparing it with a fixed table and copying
 * the matching row into act. After that the getters only read the copy. A key without a row leaves
 * act zeroed, and isFailureKey relies on that.
 */
#include "data/ScenerioData.h"

namespace vumo {

ScenerioData::ScenerioData(std::string successScenerio, std::string failureScenerio)
    : successKey(std::move(successScenerio)), failureKey(std::move(failureScenerio)) {
    // The cells follow the order of Act's fields. A row that ends with the reaction, such as 怒る,
    // gets false and NO_EFFECT for the other two. Each row needs a timing other than NO_TIMING, or
    // isFailureKey would reject its key.
    static constexpr std::pair<std::string_view, Act> ACTS[] = {
        {"バッグで殴る",
         {WALK_TO_MAN, FLY_TO_RIGHT, TIMING_FIRST_WOMAN, EMO_ANGRY, EMO_CRY, MAN_REACTION_BASH, isINTERACTIVE,
          PLUS_EFFECT_KNOCK}},
        {"追いかける", {WALK_TO_RIGHT, WALK_TO_RIGHT, TIMING_SAME, EMO_ANGRY, EMO_CRY, MAN_REACTION_CRY}},
        {"とび蹴り",
         {WALK_TO_MAN, FLY_TO_RIGHT, TIMING_INTERACTIVE, EMO_ANGRY, EMO_NONE, MAN_REACTION_BASH, isINTERACTIVE,
          PLUS_EFFECT_KNOCK}},
        {"パイ投げ",
         {STANDING, STANDING, TIMING_INTERACTIVE, EMO_ANGRY, EMO_CRY, MAN_REACTION_BASH, isINTERACTIVE,
          PLUS_EFFECT_PIE}},
        {"遠くから写真を撮られる",
         {STANDING, FADE_OUT, TIMING_INTERACTIVE, EMO_TALKING, EMO_CRY, MAN_REACTION_WHITEOUT, isINTERACTIVE,
          PLUS_SHUTTER_SE}},
        {"蹴り",
         {WALK_TO_MAN, FLY_TO_RIGHT, TIMING_INTERACTIVE, EMO_ANGRY, EMO_CRY, MAN_REACTION_BASH, isINTERACTIVE,
          PLUS_EFFECT_KNOCK}},
        {"怒る", {STANDING, STANDING, TIMING_SAME, EMO_ANGRY, EMO_CRY, MAN_REACTION_CRY}},
        {"ビンタ",
         {WALK_TO_MAN, FLY_TO_RIGHT, TIMING_INTERACTIVE, EMO_ANGRY, EMO_CRY, MAN_REACTION_BASH, isINTERACTIVE,
          PLUS_EFFECT_KNOCK}},
        {"泣いて逃げる", {WALK_TO_LEFT, STANDING, TIMING_SAME, EMO_ANGRY, EMO_CRY, MAN_REACTION_FALLDOWN}},
        {"白くなる", {FADE_OUT, FADE_OUT, TIMING_SAME, EMO_TALKING, EMO_TALKING, MAN_REACTION_WHITEOUT}},
        {"膝から崩れ落ちる", {STANDING, FADE_OUT, TIMING_SAME, EMO_ANGRY, EMO_CRY, MAN_REACTION_WHITEOUT}},
        {"ダミー", {STANDING, STANDING, TIMING_SAME, EMO_TALKING, EMO_TALKING, MAN_REACTION_BASH}},
    };
    // The texts must be equal to the byte, so a key with a stray blank finds nothing.
    for (const auto& [key, known] : ACTS)
        if (key == failureKey)
            act = known;
}

} // namespace vumo
