#pragma once

#include "frame/OneBased.h"
#include "runtime/Picture.h"

#include <map>

namespace vumo {

/// The frames of a figure. Where a family has a frame fewer, that slot is null.
using Frames = OneBased<PicturePtr>;

/// Hands out the pictures of people and things by number, and keeps them. Numbers are picture numbers (getSkinNo), and
/// are clamped.
class BitmapDataMaster {
public:
    enum Stamp {
        STAMP_GOTO_HOSPITAL = 1,
        STAMP_ROPE,
        STAMP_ANGRY_MONKEY,
        STAMP_YUKICHI,
        STAMP_HI,
        STAMP_ITADAKIMASU,
        STAMP_COINBOX,
    };
    enum PhoneMood { MAN_PHONE_START = 1, MAN_PHONE_WIN, MAN_PHONE_LOSE };
    static constexpr int IPPAN_IMAGE_NUMS = 2;
    static constexpr int MAN_REACTION_NUMS = 5;

    PicturePtr getFakeImg() { return single("FakeImage"); }
    PicturePtr getScarImage() { return single("ScarImage"); }
    PicturePtr getSilverMask() { return single("SilverBmp"); }
    PicturePtr getShachoIconImage() { return single("ShacoIconBmp"); }
    PicturePtr getShujinkouIconImage() { return single("ShujinkouIconBmp"); }
    PicturePtr getTissueImgs(int pack);
    PicturePtr getStampImage(int stamp);
    PicturePtr getScratchResultImage(int result);
    PicturePtr getDiceImage(int face);

    const Frames& getWomanWalkImage(int woman);
    const Frames& getWomanHikizuru(int woman);
    const Frames& getWomanFailureAction(int woman);
    const Frames& getManWalkImage(int man);
    const Frames& getManLargeWalkImage(int man);
    const Frames& getManHikizuru(int man);
    const Frames& getManReactions(int man, int reaction);
    const Frames& getManMiniPhone(int man);
    const Frames& getIppanWalkImage(int passerBy);

    /// The photographs: a woman as she is (1) and retouched (2), a man, and his moods on the phone.
    /// They are large, so they are kept only until formatRealImages, which also ends these references.
    const Frames& getWomanRealImage(int woman);
    const Frames& getManRealImage(int man);
    const Frames& getManPhoneImage(int man);
    /// Figures that nobody shows stay, but give up their textures then.
    void formatRealImages();

private:
    using Cache = std::map<std::string, Frames>;
    /// A frame's number in the library; these two stand for no frame and for one that may be lacking.
    static constexpr int NONE = 0;
    static constexpr int IF_DRAWN = -1;

    PicturePtr single(const std::string& name);
    static const Frames& frames(Cache& cache, const std::string& stem, std::initializer_list<int> numbers);

    std::map<std::string, PicturePtr> singles;
    Cache figures;
    Cache photographs;
};

} // namespace vumo
