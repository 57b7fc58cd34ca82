/*
 * Keeps the messages in the order of queueing and puts each into the display once its delay has
 * run out. The saying methods only queue; log_check_loop must then be called once a step to count,
 * place and scroll. An entry is pending for as long as it has no parent.
 */
#include "progress/chat/ChatLog.h"

#include "data/Pro.h"
#include "frame/SoundMaster.h"
#include "progress/chat/FitTalkBox.h"
#include "progress/chat/StampBoxL.h"

#include <algorithm>
#include <utility>

namespace vumo {

namespace {

constexpr double BOSS_X = 60;
constexpr double PLAYER_X = 580;
constexpr double FIRST_Y = 60;
constexpr double GAP = 50;
constexpr double TOP_LINE = 82;
constexpr double VISIBLE_HEIGHT = 690;

} // namespace

template <class Entry>
Entry& ChatLog::append() {
    const auto entry = std::make_shared<Entry>();
    myLogs.push_back(entry);
    return *entry;
}

void ChatLog::bossSays(std::string_view text, int delay) {
    append<FitTalkBoxL>().writeText(text, delay);
}

void ChatLog::bossStamps(int stampNo, int delay) {
    auto& stamp = append<StampBoxL>();
    stamp.sendStamp(stampNo, delay);
    stamp.preload();
}

void ChatLog::playerSays(std::string_view text, int delay) {
    append<FitTalkBoxR>().writeText(text, delay);
}

void ChatLog::log_check_loop() {
    double nextY = FIRST_Y;
    for (const auto& entry : myLogs) {
        if (entry->isPending())
            countDown(*entry);
        // Waiting entries are placed and take up room too, so those after them do not jump when
        // they appear.
        entry->moveTo({entry->speaker == ChatEntry::Speaker::Boss ? BOSS_X : PLAYER_X, nextY});
        nextY += entry->bodyHeight() + GAP;
    }
    scrollToNewest();
}

void ChatLog::countDown(ChatEntry& entry) {
    // Delays run side by side, not one after another. A delay of 0 or 1 ends at the first step.
    if (++entry.delay_cnt < entry.delay_time)
        return;
    addChild(entry);
    entry.play();
    soundMaster.playSE(SoundMaster::SE_LINE);
}

void ChatLog::scrollToNewest() {
    // With no extra display height, a column 800 high overflows by 110 and stands at 82 - 110 =
    // -28. A column that fits is left where it is.
    const double overflow = height() - (VISIBLE_HEIGHT + pro.displayDifferHeight);
    if (overflow > 0)
        y = TOP_LINE - overflow;
}

int ChatLog::longestWait() const {
    int longest = 0;
    // Entries already shown give zero or less and so never count.
    for (const auto& entry : myLogs)
        longest = std::max(longest, entry->delay_time - entry->delay_cnt);
    return longest;
}

bool ChatLog::takeProfileTap() {
    bool tapped = false;
    // Every entry is visited even after a hit, or a second raised flag would report the same taps
    // again later.
    for (const auto& entry : myLogs)
        tapped |= std::exchange(entry->tapProfileFlg, false);
    return tapped;
}

void ChatLog::_remove() {
    for (const auto& entry : myLogs)
        entry->_remove();
    myLogs.clear();
}

} // namespace vumo
