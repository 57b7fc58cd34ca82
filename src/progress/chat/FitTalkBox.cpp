/*
 * Sizes a speech bubble to its message. Each writeText sets the delay, then the text, and only
 * then calls fitToText, which measures that text. The boss's words are marked up for colour, while
 * the player's are shown as plain text.
 */
#include "progress/chat/FitTalkBox.h"

#include "data/Pro.h"
#include "frame/MyUtil.h"
#include "runtime/display/Markup.h"

namespace vumo {

namespace {

constexpr double MAX_TEXT_WIDTH = 310;
/// How much larger a bubble is than its text. The width includes the tail.
constexpr double EXTRA_WIDTH = 60;
constexpr double EXTRA_HEIGHT = 20;
constexpr double PLAYER_TEXT_INSET = 20;

std::string highlighted(std::string_view text) {
    // Escaping comes first, as it would otherwise spoil the colour tags added below. Each word is
    // coloured only where it first occurs.
    std::string markup = escapeMarkup(text);
    const auto highlight = [&markup](std::string_view word) {
        MyUtil::replaceFirst(markup, word, MyUtil::colored(word, Pro::COLOR_GOOD));
    };
    highlight("宣伝カー");
    for (int area = 1; area <= Pro::STAGE_NUMS; ++area)
        highlight(Pro::getAreaName(area));
    return markup;
}

} // namespace

FitTalkBox::FitTalkBox(ClipSource source, Speaker from) : ChatEntry(source, from) {
    talk_txt.setWordWrap(false);
    talk_txt.setAutoSize(Align::Start);
    fukidashiBmp9grid();
}

void FitTalkBox::fukidashiBmp9grid() {
    // This child only marks the part of the bubble that may stretch. Its bounds are read before it
    // is removed.
    auto& ninegridArea = _fukidashi.child<DisplayObject>("ninegridArea");
    bubble.scale9Grid = ninegridArea.bounds();
    ninegridArea.removeFromParent();
}

void FitTalkBox::fitToText() {
    // The text is measured on one line first, so a short one keeps a narrow bubble: 200 wide gives
    // 260. A longer one wraps at 310, and its height is read after that.
    if (talk_txt.width() > MAX_TEXT_WIDTH) {
        talk_txt.setWordWrap(true);
        talk_txt.setWidth(MAX_TEXT_WIDTH);
    }
    bubble.setWidth(talk_txt.width() + EXTRA_WIDTH);
    bubble.setHeight(talk_txt.height() + EXTRA_HEIGHT);
    _fukidashi.y = -_fukidashi.height() / 2;
    talk_txt.y = -talk_txt.height() / 2;
}

void FitTalkBoxL::writeText(std::string_view str, int delayTime) {
    setDelay(delayTime);
    talk_txt.setHtmlText(highlighted(str));
    fitToText();
}

void FitTalkBoxR::writeText(std::string_view str, int delayTime) {
    setDelay(delayTime);
    talk_txt.setText(str);
    fitToText();
    // The bubble reaches leftward from its origin, so its final width is needed here: at 260 wide,
    // the text starts 240 left of the origin.
    talk_txt.x = _fukidashi.x - _fukidashi.width() + PLAYER_TEXT_INSET;
}

} // namespace vumo
