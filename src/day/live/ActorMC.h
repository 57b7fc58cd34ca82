#pragma once

#include "data/BitmapDataMaster.h"
#include "data/ScenerioData.h"
#include "day/MyWalker.h"
#include "day/live/LiveEmotion.h"
#include "runtime/display/Bitmap.h"

namespace vumo {

class BasicCharactorData;

/// The man or the woman of a live date: walks in, shows feelings, and plays one act that says how the date went.
class ActorMC : public MyWalker {
public:
    enum class Role { Man, Woman };
    enum class Act { Success = 1, DragOff = 2, Failure = 3 };
    enum class Status { NotBegun = 0, Acting = 1, Over = 2 };
    enum class Drag { None = 0, Approaching = 1, Dragging = 2 };

    /// The places that an act may lead to.
    struct Marks {
        Point leftEntry;
        Point rightEntry;
        const ActorMC* partner;
    };

    ActorMC(ClipSource source, Role part);

    void _reset();
    void setData(const BasicCharactorData& person);
    void _start(Route route) override;
    void play_loop();
    bool hasWalkedIn() const { return walkEndFlg; }

    void playEmotion(ScenerioData::Emotion emotion);
    void toCalling() { phoneFlg = true; }
    /// Puts the phone away, if he holds it, and faces the way he moves.
    void toStopCalling();

    void setScenerio(const ScenerioData& scenerio, Act act, const Marks& marks);
    void playScenerio();
    Status getPlayMotionStatus() const { return startScenerioFlg; }

    bool isQuickMode = false;
    Drag hikizuruFlg = Drag::None;

private:
    enum class OneTime { NotBegun = 0, Playing = 1, Done = 2 };

    void castSuccess(Act act);
    void castFailure(const ScenerioData& scenerio);
    void aim(const Marks& marks);
    void walkToward(Point goal);

    void stepMotion();
    void walkStep();
    void flyStep();
    void fadeStep();
    void beginOneTime();
    void oneTimeStep();
    bool isTimeForNextPicture();
    void alternate(const Frames& pair);
    void changeActPicture();
    void face();

    const Role role;
    Bitmap& myBmp = child<Bitmap>("_container.myBmp");
    Bitmap& xFadeBmp = child<Bitmap>("_container.xFadeBmp");
    Clip& pieMC = child("pieMC");
    Clip& sunaMC = child("sunaMC");
    LiveEmotion& emotionMC = bind<LiveEmotion>("emotionMC");

    int skinNo = 0;
    Frames walkBmp;
    Frames phoneBmp;
    Frames reactionBds;
    bool showsSecond = false;
    int pakapakaItr = 0;
    bool startFlg = false;
    bool phoneFlg = false;
    ScenerioData::Emotion lastEmotionNo = ScenerioData::EMO_NONE;

    /// No motion means that no act is set.
    ScenerioData::Motion playMotionNo = ScenerioData::NO_MOTION;
    ScenerioData::Emotion registEmotionNo = ScenerioData::EMO_NONE;
    ScenerioData::PlusEffect plusEffectNo = ScenerioData::NO_EFFECT;
    bool interactiveFlg = false;
    Status startScenerioFlg = Status::NotBegun;
    OneTime oneTimePlayFlg = OneTime::NotBegun;
    int oneTime_cnt = 0;
    int fade_wait_cnt = 0;
    Point stopPoint;
};

} // namespace vumo
