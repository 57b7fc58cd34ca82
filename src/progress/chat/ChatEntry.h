#pragma once

#include "frame/GameClip.h"

namespace vumo {

/// One message of the debt chat. It is centred vertically on its origin, and waits unseen until its delay has run out.
class ChatEntry : public GameClip {
public:
    enum class Speaker { Boss, Player };

    const Speaker speaker;
    /// The steps that it waits before it shows, and those that it has waited.
    int delay_time = 0;
    int delay_cnt = 0;
    /// Raised by a tap on the boss's icon; the chat clears it.
    bool tapProfileFlg = false;

    bool isPending() const { return parent() == nullptr; }
    /// The height of the bubble or the stamp alone.
    virtual double bodyHeight() const = 0;
    void _remove();

protected:
    ChatEntry(ClipSource source, Speaker from);

    void setDelay(int delayTime);

private:
    void openProfile();

    Clip& icon = child(speaker == Speaker::Boss ? "shacho_icon" : "shu_icon");
};

} // namespace vumo
