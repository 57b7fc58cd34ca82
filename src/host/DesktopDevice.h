#pragma once

#include "host/EventLog.h"
#include "host/Options.h"
#include "runtime/ports/Device.h"

namespace vumo {

class Clock;

/// A desktop as the game's device. Told to be a phone, it gives that phone's facts and stands in for what only a phone
/// has. Without a desktop it only keeps the log.
class DesktopDevice : public Device {
public:
    DesktopDevice(const Options& options, const Clock& time, EventLog& events, bool hasDesktop);

    /// Tells the player something that the game's own screens do not.
    std::function<void(const std::string&)> onNotice;
    std::optional<int> exitStatus;
    /// When the next notification is due, on the wall clock.
    std::optional<std::int64_t> nextDueMs() const;

    const DeviceFacts& facts() const override { return deviceFacts; }
    void keepScreenAwake() override;
    /// A desktop always mixes its applications' sounds.
    void useAmbientAudio() override {}
    void openBrowser(const std::string& url) override;
    bool supportsLocalNotifications() const override { return true; }
    void scheduleNotification(const LocalNotification& notification) override;
    void cancelNotifications() override { scheduled.clear(); }
    /// A desktop's icon has no badge.
    void setBadgeNumber(int) override {}
    bool supportsRemotePush() const override { return kind == Options::DeviceKind::iOS; }
    void subscribeToPush(std::function<void(const std::string& token)> onToken) override;
    bool supportsShareSheet() const override { return kind == Options::DeviceKind::iOS; }
    void openShareSheet(const Share& share, std::function<void()> onComplete) override;
    std::string callShareExtension(const Share& share) override;
    void exit(int status) override { exitStatus = status; }
    void deliver() override;

private:
    struct Scheduled {
        std::int64_t dueMs;
        LocalNotification notification;
    };

    void copyToClipboard(const std::string& text);

    Options::DeviceKind kind;
    DeviceFacts deviceFacts;
    const Clock& clock;
    EventLog& log;
    bool desktop;
    std::vector<Scheduled> scheduled;
    std::vector<std::function<void()>> answers;
};

/// An address of http or https as curl's parser writes it out again, or nothing for any other, or for one that it
/// refuses: the browser never sees what the parser did not understand.
std::optional<std::string> webAddress(const std::string& url);

} // namespace vumo
