#pragma once

#include "progress/chat/ChatEntry.h"

namespace vumo {

/// The column of the debt chat's messages. It shows each when its delay, counted in steps from the queueing, has run
/// out, and keeps the newest in view.
class ChatLog : public GameClip {
public:
    using GameClip::GameClip;

    void bossSays(std::string_view text, int delay);
    void bossStamps(int stampNo, int delay);
    void playerSays(std::string_view text, int delay);

    /// One step: counts the delays down and lays the column out.
    void log_check_loop();
    bool hasPending() const { return longestWait() > 0; }
    /// The steps until everything queued has been shown.
    int longestWait() const;
    /// Whether one of the boss's icons has been tapped since the last call.
    bool takeProfileTap();
    void _remove();

private:
    template <class Entry>
    Entry& append();
    void countDown(ChatEntry& entry);
    void scrollToNewest();

    std::vector<std::shared_ptr<ChatEntry>> myLogs;
};

} // namespace vumo
