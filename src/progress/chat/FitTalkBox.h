#pragma once

#include "progress/chat/ChatEntry.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

namespace vumo {

/// A message in a speech bubble that is stretched around its text.
class FitTalkBox : public ChatEntry {
public:
    double bodyHeight() const override { return _fukidashi.height(); }

protected:
    FitTalkBox(ClipSource source, Speaker from);

    void fitToText();

    Clip& _fukidashi = child("_fukidashi");
    TextField& talk_txt = child<TextField>("talk_txt");

private:
    void fukidashiBmp9grid();

    Bitmap& bubble = child<Bitmap>("_fukidashi.bubble");
};

/// The boss's bubble, on the left. What a payment has earned stands out in colour.
class FitTalkBoxL : public FitTalkBox {
public:
    FitTalkBoxL() : FitTalkBox("FitTalkBoxL", Speaker::Boss) {}

    void writeText(std::string_view str, int delayTime);
};

/// The player's bubble, which grows leftward from his icon on the right.
class FitTalkBoxR : public FitTalkBox {
public:
    FitTalkBoxR() : FitTalkBox("FitTalkBoxR", Speaker::Player) {}

    void writeText(std::string_view str, int delayTime);
};

} // namespace vumo
