#pragma once

#include "data/BasicCharactorData.h"
#include "frame/OneBased.h"

namespace vumo {

/// A woman who can be scouted: what she is like, how much she puts up with and what she says.
class WomanDataMasta : public BasicCharactorData {
public:
    /// Who speaks first after a lost dice battle.
    enum MonkuJunban { MONKU_WOMAN_FIRST = 1, MONKU_MAN_FIRST = 2 };

    WomanDataMasta(const MastaRow& basic, const MastaRow& own, const MastaRow& talk);

    const std::string& getSM() const { return myPersonality; }
    const std::string& getLooks() const { return myGenre; }
    const std::string& getBustSize() const { return myBustSize; }
    std::string getSMDetailString() const { return describeTemper(myPersonality); }
    std::string getBustSizeDetail() const { return describeFigure(myBustSize, "若く見える", "普通", "大人っぽい"); }

    int getStressLimit() const { return stress_limit; }
    int getStressMultipler() const { return stress_multi; }
    /// The chance in percent that her date ends in a complaint call.
    int getTelPercent() const { return tel_percent; }
    const std::string& getSuccessScenerio() const { return success_scenerio; }
    const std::string& getFailureScenerio() const { return failure_scenerio; }
    const std::string& getMonkuNaiyou() const { return monku_string; }
    MonkuJunban getMonkuJunban() const { return monku_junban; }
    const std::string& getYameruSerifu() const { return yameru_string; }

    /// The scouting talk has two steps of three answers, of which the first is right, each with her reaction.
    const std::string& getFirstTalk() const { return firstTalk; }
    const OneBased<std::string>& getSentakushi(int step) const { return sentakushiArrays[step == 1 ? 1 : 2]; }
    const OneBased<std::string>& getScoutReactions(int step) const { return reactArrays[step == 1 ? 1 : 2]; }

private:
    std::string myPersonality, myGenre, myBustSize;
    int stress_limit, stress_multi;
    std::string success_scenerio, failure_scenerio;
    std::string monku_string;
    MonkuJunban monku_junban;
    std::string yameru_string;
    int tel_percent;
    std::string firstTalk;
    OneBased<OneBased<std::string>> sentakushiArrays, reactArrays;
};

} // namespace vumo
