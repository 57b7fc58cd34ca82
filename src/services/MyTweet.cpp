/*
 * Builds one message from the app name, the text and the app's link, then picks the way to share
 * it: the share sheet if the device supports it, else the extension, else the share page in the
 * browser. onComplete is emitted for the sheet and the page; the extension's branch emits nothing.
 * shareText and shareLine are the way in for buttons and use the instance held by Main.
 */
#include "services/MyTweet.h"

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "runtime/Picture.h"
#include "runtime/Stage.h"
#include "runtime/ports/Device.h"
#include "runtime/ports/Typesetter.h"
#include "services/MyMovie.h"
#include "services/TweetANE.h"
#include "services/Url.h"

namespace vumo {

namespace {

bool usesExtension() {
    const Main& main = Main::getInstance();
    return main.isOS() != Main::OS::iOS && !main.isWindows();
}

} // namespace

// appLink is built from the member domain, because host has already been moved from; domain must
// therefore stay declared before appLink.
MyTweet::MyTweet(std::string host, std::string displayName, const std::string& appPrefix)
    : domain(std::move(host)), appName(std::move(displayName)), appLink("http://" + domain + "/kv-" + appPrefix) {}

void MyTweet::_send_for_movie(const std::string& text, const std::string& link) {
    const std::string message = messageWith(text) + "\n\n";
    // The sheet takes the link as a separate field, while the other two ways need it joined to the
    // text.
    if (Device& device = stage().ports.device; device.supportsShareSheet())
        device.openShareSheet({message, link}, completion());
    else if (usesExtension())
        TweetANE::tweet_text(message + link);
    else
        openSharePage(message + link);
}

void MyTweet::_send_for_image(const std::string& text, const Picture& picture) {
    const std::string message = messageWith(text);
    const Pixels pixels = picture.readPixels();
    if (Device& device = stage().ports.device; device.supportsShareSheet())
        device.openShareSheet({message, "", pixels.encodePng(), pixels.width, pixels.height}, completion());
    else if (usesExtension())
        TweetANE::tweet_img(message, pixels);
    else
        openSharePage(message);
}

std::string MyTweet::messageWith(const std::string& text) const {
    return appName + "\n" + text + "\nアプリ→" + appLink;
}

std::function<void()> MyTweet::completion() {
    // The sheet may finish after this object is gone, so the callback holds a weak reference and
    // then does nothing.
    return [service = Weak(this)] {
        if (service)
            service->onComplete.emit();
    };
}

void MyTweet::openSharePage(const std::string& message) {
    // The share page expects these marks as they are.
    MyUtil::webOpen("http://" + domain + "/api_v1/tw_common.php?in_msg=" + percentEncode(message, "@*_+-./"));
    onComplete.emit();
}

void shareText(const std::string& text) {
    const Main& main = Main::getInstance();
    // Until the server has answered, movie_url is empty and the text goes out without a link.
    main.myTW->_send_for_movie(withoutPhraseEnds(text), main.myMovie->movie_url);
}

void shareLine(const std::string& speaker, const std::string& line) {
    shareText(speaker + "「" + line + "」");
}

} // namespace vumo
