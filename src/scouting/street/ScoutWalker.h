#pragma once

#include "data/BitmapDataMaster.h"
#include "day/MyWalker.h"
#include "runtime/display/Bitmap.h"
#include "scouting/street/Muki.h"
#include "scouting/street/MyEmotion.h"

namespace vumo {

class IppanMasta;
class WomanDataMasta;

/// One figure that crosses the street: a woman of the area or a passer-by. Its origin is the middle of its picture.
class ScoutWalker : public MyWalker {
public:
    /// The street, which outlives its walkers.
    class User {
    public:
        /// The chat over a tissue has run its time. Said at every step until setAfterEmotion.
        virtual void notifyTalkEnd(ScoutWalker& walker) = 0;
        virtual void walkEnd(ScoutWalker& walker) = 0;

    protected:
        ~User() = default;
    };

    explicit ScoutWalker(User& street) : MyWalker("ScoutWalker"), myUser(street) {}

    /// True once the avatar has met this walker; nobody is met twice.
    bool hitFlg = false;
    Bitmap& myBmp = child<Bitmap>("_container.myBmp");

    void setData(const WomanDataMasta& row);
    void setData(const IppanMasta& row);
    /// Null for a passer-by.
    const WomanDataMasta* woman() const { return myData; }

    void cross(Point from, Point to);
    void play_loop();
    /// True once, after the step in which a marked woman has come wholly into view.
    bool takeAlert();

    void setEmotion(MyEmotion::Emotion emotion);
    /// Ends the chat and walks on.
    void setAfterEmotion();
    void setForceMuki(Muki muki);

private:
    enum class Alert { None = 0, Armed, Fired };
    static constexpr int WALK_PAKA_FRAME = 10;
    static constexpr int TALK_FRAMES = 50;
    static constexpr int BALLOON_FRAMES = 200;

    void walkEnd() override { myUser.walkEnd(*this); }
    void setPictures(const Frames& pictures);
    void swapPicture();
    void face();
    void ringWhenInView();

    User& myUser;
    Clip& _container = child("_container");
    /// The ends of this walker's own route.
    Container routeStart, routeEnd;
    const WomanDataMasta* myData = nullptr;
    Frames walkBmp;
    int useBdNo = 2;
    int pakapakaItr = 0;
    Alert alertFlg = Alert::None;
    Muki forceMukiFlg = MUKI_FREE;
    bool talking = false;
    std::shared_ptr<Clip> mark;
    std::shared_ptr<MyEmotion> balloon;
};

} // namespace vumo
