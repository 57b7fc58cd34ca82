/*
 * Fills the street with walkers and keeps the list of them. A lot decides between a woman and a
 * passer-by, the new walker is put into the street and sent from one edge marker to the other, and
 * play_loop then steps it until it is removed. The avatar's search for someone to talk to reads
 * the same list.
 */
#include "scouting/street/Crowd.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/Utility.h"
#include "scouting/street/Scatter.h"

namespace vumo {

void Crowd::start_walker(bool womenOnly) {
    const Lot lot = drawLot();
    // drawWoman may find nobody, so a lot for a woman, or womenOnly, can still end in a passer-by.
    const WomanDataMasta* woman = womenOnly || lot == Lot::Woman ? drawWoman() : nullptr;

    const auto walker = std::make_shared<ScoutWalker>(user);
    walker->name = "walker" + std::to_string(nextID++);
    if (woman)
        walker->setData(*woman);
    else
        walker->setData(Main::getInstance().pro->getIppanTableData(MyUtil::xGetRandom(1, Pro::IPPAN_TABLE_NUMS)));
    street.addChildAt(walker, street.getChildIndex(machine) + 1);
    walkers.push_back(walker);
    sendAcross(*walker);
}

Crowd::Lot Crowd::drawLot() {
    using enum Lot;
    // Eight lots make a bag, five for women and three for passers-by. Across two bags at most six
    // passer-by lots can follow one another.
    if (rottingAry.empty())
        rottingAry = Utility::shuffle<Lot>({Woman, Woman, Woman, Woman, Woman, PasserBy, PasserBy, PasserBy});
    const Lot lot = rottingAry.back();
    rottingAry.pop_back();
    return lot;
}

const WomanDataMasta* Crowd::drawWoman() const {
    const Main& main = Main::getInstance();
    const Pro::WomanList& locals = main.pro->getWomanAreaList(area);
    OneBased<const WomanDataMasta*> candidates;
    // The scout level opens the area's list from its start: level 3 admits the first three places,
    // less those women who are already walking.
    for (int place = 1; place <= std::min(main.savedata->getScoutLv(area), locals.size()); ++place)
        if (std::ranges::find(walkers, locals[place], &ScoutWalker::woman) == walkers.end())
            candidates.push_back(locals[place]);
    return candidates.size() > 0 ? candidates[MyUtil::xGetRandom(1, candidates.size())] : nullptr;
}

void Crowd::sendAcross(ScoutWalker& walker) const {
    const bool leftward = MyUtil::xGetRandom(1, 2) == 1;
    const DisplayObject& from = leftward ? right_pt : left_pt;
    const DisplayObject& to = leftward ? left_pt : right_pt;
    // Both ends get the same offset, so the walker keeps to one lane.
    const int lane = scatter(from.height());
    walker.cross({from.x, from.y + lane}, {to.x, to.y + lane});
}

bool Crowd::play_loop() {
    bool alerted = false;
    // A walker at the end of its route leaves the list during its own step.
    for (const auto& walker : std::vector(walkers)) {
        // The copied list also shares ownership, so a walker that has just left can still be asked
        // for its alert.
        walker->play_loop();
        alerted |= walker->takeAlert();
    }
    return alerted;
}

void Crowd::remove(ScoutWalker& walker) {
    walker._remove();
    walker.removeFromParent();
    // Comes last, since the list may hold the last reference to the walker.
    std::erase_if(walkers, [&](const auto& other) { return other.get() == &walker; });
}

ScoutWalker* Crowd::findAhead(const DisplayObject& avatar, bool headsRight) const {
    const Rect size = avatar.bounds();
    // Positions are taken at the feet, so half the height is subtracted to measure from middle to
    // middle. An avatar 90 wide reaches walkers less than 30 away.
    const Point centre{avatar.x, avatar.y - size.height / 2};
    for (const auto& walker : walkers) {
        const bool isAhead = headsRight ? walker->x > avatar.x : walker->x < avatar.x;
        const double distance = Utility::_absXY(centre, {walker->x, walker->y - walker->myBmp.height() / 2});
        if (!walker->hitFlg && isAhead && distance < size.width / 3)
            return walker.get();
    }
    return nullptr;
}

void Crowd::listFigures(std::vector<DisplayObject*>& figures) const {
    for (const auto& walker : walkers)
        figures.push_back(walker.get());
}

} // namespace vumo
