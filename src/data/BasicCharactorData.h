#pragma once

#include <string>

namespace vumo {

class MastaRow;

/// What every person of the game has.
class BasicCharactorData {
public:
    explicit BasicCharactorData(const MastaRow& basic);

    /// The row in the master table, which keys the save state.
    int getIndex() const { return index; }
    /// The picture number, which keys the picture cache.
    int getSkinNo() const { return skinNo; }
    const std::string& getName() const { return Name; }
    int getRank() const { return Rank; }
    const std::string& getArea() const { return Area; }
    const std::string& getJob() const { return Job; }
    int getAge() const { return Age; }

protected:
    /// The tables' letters in the words that the player reads.
    static std::string describeTemper(const std::string& letter);
    static std::string describeFigure(const std::string& letter, const char* small, const char* middle,
                                      const char* large);

private:
    int index;
    std::string Name;
    int Rank;
    int skinNo;
    std::string Area;
    std::string Job;
    int Age;
};

} // namespace vumo
