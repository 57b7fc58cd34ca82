#pragma once

#include "data/TextMasta.h"

namespace vumo {

/// The tissue packs that are handed out in the street.
class TissueMasta {
public:
    explicit TissueMasta(MastaTable table) : packs(std::move(table)) {}

    std::string getName(int pack) const { return packs.clamped(pack).text(1); }
    int getCosts(int pack) const { return packs.clamped(pack).whole(2); }
    /// The scout experience of one tissue.
    int getExp(int pack) const { return packs.clamped(pack).whole(3); }

private:
    MastaTable packs;
};

} // namespace vumo
