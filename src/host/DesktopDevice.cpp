/*
 * Answers the game's device requests with desktop means: xdg-open, notify-send and the SDL
 * clipboard. Browser, share and notification requests go to the event log first, and go further
 * only when there is a desktop. Replies to the game and due notifications wait in two lists until
 * deliver is called, so a caller must keep calling it.
 */
#include "host/DesktopDevice.h"

#include "host/Process.h"
#include "runtime/ports/Clock.h"

#include <SDL.h>
#include <algorithm>
#include <curl/curl.h>
#include <memory>

namespace vumo {

namespace {

// This cap, 31,622,400 seconds, also keeps the multiplication by 1000 in scheduleNotification from
// overflowing.
constexpr std::int64_t LONGEST_DELAY_SECONDS = 366 * 24 * 3600;

DeviceFacts factsOf(const Options& options) {
    // Indexed by DeviceKind, so the order must match the enumerators.
    constexpr const char* NAMES[] = {"Linux", "Android", "iOS"};
    const std::string name = NAMES[static_cast<int>(options.device)];
    return {name, name, options.screenWidth, options.screenHeight,
            "<application><id>vumo</id><key>aps-environment</key><string>development</string></application>"};
}

} // namespace

std::optional<std::string> webAddress(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), which, &text, 0) != CURLUE_OK)
            return std::string();
        // curl allocates the text, so it has to go back through curl_free once it is copied.
        const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
        return std::string(text);
    };
    // c_str() would end at an embedded NUL and curl would judge only the part before it, so such
    // an address is refused whole. With no flags set, curl also refuses an address that has no
    // scheme.
    if (!parsed || url.find('\0') != url.npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const std::string scheme = part(CURLUPART_SCHEME);
    const std::string whole = scheme == "http" || scheme == "https" ? part(CURLUPART_URL) : "";
    return whole.empty() ? std::nullopt : std::optional(whole);
}

DesktopDevice::DesktopDevice(const Options& options, const Clock& time, EventLog& events, bool hasDesktop)
    : kind(options.device), deviceFacts(factsOf(options)), clock(time), log(events), desktop(hasDesktop) {}

void DesktopDevice::keepScreenAwake() {
    if (desktop)
        SDL_DisableScreenSaver();
}

void DesktopDevice::openBrowser(const std::string& url) {
    const auto address = webAddress(url);
    if (!address)
        return;
    log.add({"browser", *address});
    if (desktop)
        launchDetached({"xdg-open", *address});
}

void DesktopDevice::scheduleNotification(const LocalNotification& notification) {
    // The log takes the title only when the body is empty, and the delay as it was asked for,
    // before the cap.
    log.add({"notification", notification.body.empty() ? notification.title : notification.body,
             notification.delaySeconds});
    if (desktop)
        scheduled.push_back(
            {clock.nowMs() + std::min(notification.delaySeconds, LONGEST_DELAY_SECONDS) * 1000, notification});
}

std::optional<std::int64_t> DesktopDevice::nextDueMs() const {
    return scheduled.empty() ? std::nullopt : std::optional(std::ranges::min(scheduled, {}, &Scheduled::dueMs).dueMs);
}

void DesktopDevice::subscribeToPush(std::function<void(const std::string&)> onToken) {
    // The reply is queued, so onToken runs in a later deliver and never inside this call.
    answers.push_back([onToken] { onToken("<76756d6f 7374616e 642d696e>"); });
}

void DesktopDevice::openShareSheet(const Share& share, std::function<void()> onComplete) {
    copyToClipboard(share.message + share.link);
    answers.push_back(std::move(onComplete));
}

std::string DesktopDevice::callShareExtension(const Share& share) {
    copyToClipboard(share.message);
    return "copied";
}

void DesktopDevice::copyToClipboard(const std::string& text) {
    log.add({"share", text});
    if (desktop && onNotice)
        onNotice(SDL_SetClipboardText(text.c_str()) == 0 ? "クリップボードにコピーしました" : "コピーできませんでした");
}

void DesktopDevice::deliver() {
    // The list is emptied before the replies run. One that queues another adds to the fresh list,
    // which waits for the next deliver, and the loop's own list does not change under it.
    for (const auto& answer : std::exchange(answers, {}))
        answer();
    std::erase_if(scheduled, [this](const Scheduled& entry) {
        const bool due = entry.dueMs <= clock.nowMs();
        // The "--" ends the options of notify-send, so a title that starts with a dash is still
        // read as text.
        if (due)
            launchDetached({"notify-send", "--", entry.notification.title, entry.notification.body});
        return due;
    });
}

} // namespace vumo
