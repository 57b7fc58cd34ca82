/*
 * Turns a figure's number into a library name, loads the pictures on first request and answers
 * later requests from maps. Single pictures go through one helper and figures with several frames
 * through another, which is told which cache to use. Photographs have a cache of their own so that
 * they can be dropped as a group, while figures keep their entries and give up only textures.
 */
#include "data/BitmapDataMaster.h"

#include "data/Pro.h"
#include "runtime/Stage.h"
#include "runtime/library/Library.h"

namespace vumo {

namespace {

std::string numbered(const std::string& prefix, int number, int highest) {
    return prefix + "_" + std::to_string(std::clamp(number, 1, highest));
}

std::string ofWoman(const std::string& prefix, int woman) {
    return numbered(prefix, woman, Pro::WOMAN_IMAGE_NUMS);
}

std::string ofMan(const std::string& prefix, int man) {
    return numbered(prefix, man, Pro::MAN_IMAGE_NUMS);
}

} // namespace

PicturePtr BitmapDataMaster::single(const std::string& name) {
    PicturePtr& kept = singles[name];
    if (!kept)
        kept = stage().library().picture(name);
    return kept;
}

const Frames& BitmapDataMaster::frames(Cache& cache, const std::string& stem, std::initializer_list<int> numbers) {
    // A hit ignores the list of numbers, so a stem must be asked for with the same list each time.
    // Adding entries to the map does not move the others, so a returned reference holds until its
    // entry is erased.
    if (const auto kept = cache.find(stem); kept != cache.end())
        return kept->second;
    Library& library = stage().library();
    Frames list;
    for (const int number : numbers) {
        // An optional frame takes its number from its place: for the stem Wom_lose_3 the two slots
        // look for Wom_lose_3_1 and Wom_lose_3_2.
        const std::string name = stem + "_" + std::to_string(number == IF_DRAWN ? list.size() + 1 : number);
        const bool lacking = number == NONE || (number == IF_DRAWN && !library.hasPicture(name));
        // A lacking frame still takes up its slot, so the frames after it keep their places.
        list.push_back(lacking ? nullptr : library.picture(name));
    }
    return cache[stem] = std::move(list);
}

PicturePtr BitmapDataMaster::getTissueImgs(int pack) {
    return single(numbered("Tissue", pack, Pro::TISSUE_NUMS));
}

PicturePtr BitmapDataMaster::getStampImage(int stamp) {
    return single(numbered("STAMP", stamp, STAMP_COINBOX));
}

PicturePtr BitmapDataMaster::getScratchResultImage(int result) {
    return single(numbered("ODD", result, 3));
}

PicturePtr BitmapDataMaster::getDiceImage(int face) {
    return single(numbered("Dice", face, 6));
}

const Frames& BitmapDataMaster::getWomanWalkImage(int woman) {
    return frames(figures, ofWoman("Wom", woman), {1, 2});
}

const Frames& BitmapDataMaster::getWomanHikizuru(int woman) {
    return frames(figures, ofWoman("Wom_win", woman), {1, 2});
}

const Frames& BitmapDataMaster::getWomanFailureAction(int woman) {
    return frames(figures, ofWoman("Wom_lose", woman), {IF_DRAWN, IF_DRAWN});
}

const Frames& BitmapDataMaster::getManWalkImage(int man) {
    return frames(figures, ofMan("Man", man), {1, 2});
}

const Frames& BitmapDataMaster::getManLargeWalkImage(int man) {
    return frames(figures, ofMan("ManWalk", man), {1, 2, 3, 4, 5});
}

const Frames& BitmapDataMaster::getManHikizuru(int man) {
    // Slot 1 holds the library's frame 5, and slot 2 is null.
    return frames(figures, ofMan("Man_S", man), {5, NONE});
}

const Frames& BitmapDataMaster::getManReactions(int man, int reaction) {
    // Both numbers go into the stem, so man 3 with reaction 2 is kept under Man_F_3_2, apart from
    // his other reactions.
    return frames(figures, numbered(ofMan("Man_F", man), reaction, MAN_REACTION_NUMS), {IF_DRAWN, IF_DRAWN});
}

const Frames& BitmapDataMaster::getManMiniPhone(int man) {
    return frames(figures, ofMan("ManMiniPhone", man), {1, 2});
}

const Frames& BitmapDataMaster::getIppanWalkImage(int passerBy) {
    return frames(figures, numbered("IP", passerBy, IPPAN_IMAGE_NUMS), {1, 2});
}

const Frames& BitmapDataMaster::getWomanRealImage(int woman) {
    return frames(photographs, ofWoman("WomanReal", woman), {1, 2});
}

const Frames& BitmapDataMaster::getManRealImage(int man) {
    return frames(photographs, ofMan("ManReal", man), {1, NONE});
}

const Frames& BitmapDataMaster::getManPhoneImage(int man) {
    return frames(photographs, ofMan("ManPhone", man), {MAN_PHONE_START, MAN_PHONE_WIN, MAN_PHONE_LOSE});
}

void BitmapDataMaster::formatRealImages() {
    photographs.clear();
    for (const auto& [stem, pictures] : figures) {
        for (const PicturePtr& picture : pictures) {
            // A count of 1 means that this cache is the only owner. An empty slot counts 0, so the
            // test also keeps a null pointer from being followed.
            if (picture.use_count() == 1)
                picture->texture.reset();
        }
    }
}

} // namespace vumo
