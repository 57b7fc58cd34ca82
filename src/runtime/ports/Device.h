#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vumo {

/// What a device says of itself.
struct DeviceFacts {
    std::string manufacturer;
    std::string operatingSystem;
    /// In pixels.
    int screenWidth = 640;
    int screenHeight = 960;
    /// The text that describes the application to the system.
    std::string applicationDescriptor;
};

/// A notice that the system shows later, while the game is in the background.
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    std::string tickerText;
    int badge = 0;
    bool playsSound = false;
    std::int64_t delaySeconds = 0;
};

/// Something to post. The picture is optional.
struct Share {
    std::string message;
    std::string link;
    std::vector<std::uint8_t> png;
    int pictureWidth = 0;
    int pictureHeight = 0;
};

/// The system around the game. Its callbacks come from deliver.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    virtual void keepScreenAwake() = 0;
    /// Lets the game's sound mix with other applications' and obey the mute switch.
    virtual void useAmbientAudio() = 0;
    /// Anything but an http or https address is dropped.
    virtual void openBrowser(const std::string& url) = 0;

    virtual bool supportsLocalNotifications() const = 0;
    virtual void scheduleNotification(const LocalNotification& notification) = 0;
    virtual void cancelNotifications() = 0;
    virtual void setBadgeNumber(int number) = 0;

    virtual bool supportsRemotePush() const = 0;
    virtual void subscribeToPush(std::function<void(const std::string& token)> onToken) = 0;

    virtual bool supportsShareSheet() const = 0;
    virtual void openShareSheet(const Share& share, std::function<void()> onComplete) = 0;
    /// Calls "tweet" of the share extension and gives its answer; throws where there is no extension.
    virtual std::string callShareExtension(const Share& share) = 0;

    virtual void exit(int status) = 0;
    virtual void deliver() = 0;
};

} // namespace vumo
