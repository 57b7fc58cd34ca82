/*
 * Reads the fields common to all persons from columns 1 to 7 of a master row, and puts table
 * letters into words.
 */
#include "data/BasicCharactorData.h"

#include "data/TextMasta.h"

namespace vumo {

BasicCharactorData::BasicCharactorData(const MastaRow& basic)
    : index(basic.whole(1)), Name(basic.text(2)), Rank(basic.whole(3)), skinNo(basic.whole(4)), Area(basic.text(5)),
      Job(basic.text(6)), Age(basic.whole(7)) {}

std::string BasicCharactorData::describeTemper(const std::string& letter) {
    // Any letter but S and M, even none, gives the ordinary temper.
    return letter == "S" ? "気が強い" : letter == "M" ? "気が弱い" : "ふつう";
}

std::string BasicCharactorData::describeFigure(const std::string& letter, const char* small, const char* middle,
                                               const char* large) {
    if (letter == "A" || letter == "B")
        return small;
    if (letter == "C" || letter == "D")
        return middle;
    // "E" gives the large wording; a letter outside A to F gives an empty text.
    return letter == "E" || letter == "F" ? large : "";
}

} // namespace vumo
