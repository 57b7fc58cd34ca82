/*
 * Drags a list of rows under a mask and checks where it comes to rest. The scroller is not part of
 * the stage here: the pointer events go through the game, but the tests call `play_loop`
 * themselves to let the list glide.
 */
#include "frame/Main.h"
#include "frame/MyScroll.h"
#include "runtime/display/Shape.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

/// Rows 100 tall, in a view 400 tall at the top of the stage.
class ScrollTest : public GameTest {
protected:
    void build(int rows) {
        start();
        waitForScene("StartScene");
        list = main().addNew<Container>("list").get();
        for (int row = 0; row < rows; ++row)
            list->addNew<Shape>("row", Rect{0, 0, 640, 100})->y = row * 100;
        // The mask gives the height of the view. Ten rows are 1000 tall, so the list may rest
        // anywhere from 0 down to 400 - 1000 = -600.
        list->setMask(main().addNew<Shape>("view", Rect{0, 0, 640, 400}).get());
        scroll.emplace(*list).run();
    }

    void dragAndLetRest(double fromY, double toY) {
        game->down({320, fromY});
        game->move({320, toY});
        game->up({320, toY});
        for (int frame = 0; frame < 200; ++frame)
            scroll->play_loop();
    }

    Container* list = nullptr;
    // Can only be made once the list has its rows and its mask.
    std::optional<MyScroll> scroll;
};

TEST_F(ScrollTest, AListIgnoresATrembleGlidesAfterAFlickAndSpringsBackFromItsEnds) {
    build(10);
    dragAndLetRest(300, 290);
    EXPECT_EQ(list->y, 0);
    // Twenty pixels are a flick and carry the list on to about -248, where ten were ignored. Each
    // drag starts from where the last one ended.
    dragAndLetRest(300, 280);
    EXPECT_NEAR(list->y, -248, 2);
    dragAndLetRest(390, 10);
    EXPECT_NEAR(list->y, -600, 2);
    // A row wholly outside the view is hidden, and must be shown again when the list returns.
    EXPECT_FALSE(list->children().front()->visible);
    dragAndLetRest(10, 390);
    EXPECT_NEAR(list->y, 0, 2);
    EXPECT_TRUE(list->children().front()->visible);
}

TEST_F(ScrollTest, AListShorterThanItsViewRestsAtItsTop) {
    build(2);
    for (const auto& [from, to] : {std::pair{150, 50}, {50, 150}}) {
        dragAndLetRest(from, to);
        EXPECT_NEAR(list->y, 0, 2);
    }
}

} // namespace
} // namespace vumo
