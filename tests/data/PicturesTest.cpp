/*
 * Asks for pictures and clips by number, as the game does, and checks that each one exists. A
 * second test checks which pictures the store lets go when the photographs are cleared. Both work
 * on the BitmapDataMaster of a started game.
 */
#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "frame/Main.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

using PicturesTest = GameTest;

TEST_F(PicturesTest, EveryNumberedPictureAndClipIsInTheLibrary) {
    start();
    BitmapDataMaster& pictures = *main().bitmapDataMaster;
    using B = BitmapDataMaster;
    // Numbers beyond a family's ends are clamped, so one range serves them all.
    for (int number = 0; number <= Pro::WOMAN_IMAGE_NUMS + 1; ++number) {
        // Numbers run from 0 to one past the last woman's image, so both ends are overstepped. The
        // trace names the number when a check fails.
        SCOPED_TRACE(number);
        for (const auto family :
             {&B::getWomanWalkImage, &B::getWomanHikizuru, &B::getWomanFailureAction, &B::getWomanRealImage,
              &B::getManWalkImage, &B::getManLargeWalkImage, &B::getManHikizuru, &B::getManMiniPhone,
              &B::getManRealImage, &B::getManPhoneImage, &B::getIppanWalkImage})
            EXPECT_TRUE((pictures.*family)(number)[1]);
        // These return the picture itself and not an indexed set, so they need a list of their
        // own: a braced list takes only one type of member pointer.
        for (const auto family : {&B::getTissueImgs, &B::getStampImage, &B::getDiceImage})
            EXPECT_TRUE((pictures.*family)(number));
        // The scratch card pays double or triple, and has no picture for 1.
        EXPECT_TRUE(pictures.getScratchResultImage(std::max(number, 2)));
        for (int reaction = 1; reaction <= 5; ++reaction)
            EXPECT_TRUE(pictures.getManReactions(number, reaction)[1]);
        for (const std::string& name :
             {Pro::getScoutStageClass(number), Pro::getLocationClass(number, 1), Pro::getLocationClass(number, 2),
              Pro::getEmotionClass(number), Pro::getCoinClass(number)[1], Pro::getCoinClass(number)[2]})
            EXPECT_NO_THROW(std::make_shared<Clip>(name));
    }
}

TEST_F(PicturesTest, OnlyThePhotographsAreLetGoAtTheEndOfADay) {
    start();
    BitmapDataMaster& pictures = *main().bitmapDataMaster;
    // Weak pointers do not keep a picture alive, so expired tells whether the store still holds
    // it.
    const std::weak_ptr photograph = pictures.getWomanRealImage(5)[1], figure = pictures.getWomanWalkImage(5)[1];
    pictures.formatRealImages();
    EXPECT_TRUE(photograph.expired());
    EXPECT_FALSE(figure.expired());
}

} // namespace
} // namespace vumo
