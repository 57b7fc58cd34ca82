#pragma once

#include "data/BitmapDataMaster.h"
#include "day/MyWalker.h"
#include "runtime/display/Bitmap.h"

namespace vumo {

class Lobby;
class ManDataMasta;

/// The one figure of the lobby, which serves for every man of the day.
class Customer : public MyWalker {
public:
    explicit Customer(Lobby& owner);

    void _reset();
    void setUserData(const ManDataMasta& man);
    void _start(Route route) override;
    void play_loop(bool quick);
    /// He hangs from the crane, and no longer moves by himself.
    void toPickThrowMode();
    /// Cuts so many points off the bottom of his picture.
    void sinkBy(double depth);

    const ManDataMasta* myData = nullptr;

private:
    enum class Muki { Down = 1, Up = 2 };
    static constexpr int WALK_PAKA_FRAME = 10;
    static constexpr int DASH_PAKA_FRAME = 5;

    void walkEnd() override;
    void notifyChangeQuickMode();
    bool waitsForDoors();
    void changePicture();
    void face();
    void scaleByDepth();

    Lobby& lobby;
    Bitmap& myBmp = child<Bitmap>("_container.myBmp");
    DisplayObject& _masker = child<DisplayObject>("_masker");
    const double MASK_HEIGHT = _masker.height();
    Frames walkBmp;
    Muki muki = Muki::Down;
    bool showsSecond = false;
    int pakapakaItr = 0;
    bool startFlg = false;
    bool pickThrowFlg = false;
    bool memento_quickMode = false;
};

} // namespace vumo
