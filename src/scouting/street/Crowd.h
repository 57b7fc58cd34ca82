#pragma once

#include "scouting/street/ScoutWalker.h"

namespace vumo {

/// The people who cross the street: who comes next, and whom the avatar runs into.
class Crowd {
public:
    Crowd(Clip& streetClip, ScoutWalker::User& walkerUser, int streetArea)
        : street(streetClip), user(walkerUser), area(streetArea) {}

    /// With `womenOnly` a passer-by comes only when every woman who may walk here is in the street already.
    void start_walker(bool womenOnly);
    /// Steps everyone, and tells whether a marked woman has come into view.
    bool play_loop();
    void remove(ScoutWalker& walker);
    /// The first walker not yet met who is within the avatar's reach and ahead of him, or null.
    ScoutWalker* findAhead(const DisplayObject& avatar, bool headsRight) const;
    void listFigures(std::vector<DisplayObject*>& figures) const;

private:
    enum class Lot { Woman = 1, PasserBy = 2 };

    Lot drawLot();
    const WomanDataMasta* drawWoman() const;
    void sendAcross(ScoutWalker& walker) const;

    Clip& street;
    ScoutWalker::User& user;
    const int area;
    DisplayObject& left_pt = street.child<DisplayObject>("left_pt");
    DisplayObject& right_pt = street.child<DisplayObject>("right_pt");
    Clip& machine = street.child("machine");

    /// In the order of their coming.
    std::vector<std::shared_ptr<ScoutWalker>> walkers;
    /// Lots are drawn from a bag, so that neither kind stays away for long.
    std::vector<Lot> rottingAry;
    int nextID = 1;
};

} // namespace vumo
