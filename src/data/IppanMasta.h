#pragma once

#include "data/BasicCharactorData.h"
#include "data/TextMasta.h"

namespace vumo {

/// A passer-by, who only walks the street.
class IppanMasta : public BasicCharactorData {
public:
    IppanMasta(const MastaRow& basic, const MastaRow& own) : BasicCharactorData(basic), _addExp(own.whole(1)) {}

    int _addExp;
};

} // namespace vumo
