#pragma once

#include "runtime/Signal.h"

#include <string>

namespace vumo {

class Picture;

/// Shares a text of the game by whichever way the device has: its share sheet, the share extension or the share page.
class MyTweet : public Owner {
public:
    MyTweet(std::string host, std::string displayName, const std::string& appPrefix);

    void _send_for_movie(const std::string& text, const std::string& link);
    void _send_for_image(const std::string& text, const Picture& picture);

    /// The sheet has been completed, or the share page opened.
    Signal<> onComplete;

private:
    std::string messageWith(const std::string& text) const;
    std::function<void()> completion();
    void openSharePage(const std::string& message);

    std::string domain;
    std::string appName;
    std::string appLink;
};

/// What a share button does: shares the text with the share link.
void shareText(const std::string& text);
/// The same for something that a person says.
void shareLine(const std::string& speaker, const std::string& line);

} // namespace vumo
