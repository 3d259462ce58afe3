#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace pt {

struct DeviceConfig {
    // What RegionCode() reports: --region when given, else the locale's territory.
    std::optional<std::string> region;
    // The game's reference resolution, portrait.
    glm::ivec2 screenSize{1080, 1920};
    // nullopt: the whole screen is safe (a desktop window has no notch).
    std::optional<PixelRect> safeArea;
    // The analytics service's answer; empty means the service is unreachable.
    std::string analyticsOptOutUrl;
    // Off in headless runs and tests: addresses are only recorded.
    bool openUrlsForReal = false;
};

// Region from the process's locale, screen at the reference size, nothing opened.
DeviceConfig DefaultDeviceConfig();

// The territory of the first non-empty locale name among LC_ALL, LC_MESSAGES and LANG
// (language[_TERRITORY][.codeset][@modifier]), in capitals: "de_DE.UTF-8" gives "DE";
// "C", "POSIX" or a bare language gives nothing. Any of the three may be null.
std::optional<std::string> RegionFromLocale(const char* lcAll, const char* lcMessages, const char* lang);
// RegionFromLocale over this process's environment.
std::optional<std::string> RegionFromEnvironment();

// The device on a desktop: it records every vibration and every opened address (for the
// tests and the automation console) and passes them on to the window runner's hooks,
// which drive a gamepad's rumble and the system browser.
class DesktopDevice final : public Device {
public:
    struct OpenedUrl {
        std::string url;
        bool openedForReal = false;  // a browser took it
    };

    explicit DesktopDevice(DeviceConfig config);

    void Vibrate(int milliseconds) override;
    void OpenUrl(std::string url) override;
    std::optional<std::string> RegionCode() const override { return config_.region; }
    // Answered on the next Update(), never during the call, as a real service would.
    void RequestAnalyticsOptOutUrl(std::function<void(std::string url)> onSuccess,
                                   std::function<void()> onFailure) override;
    glm::ivec2 ScreenSize() const override { return config_.screenSize; }
    PixelRect SafeArea() const override;

    // Delivers the answers to analytics requests made before this call.
    void Update();

    const std::vector<int>& Vibrations() const { return vibrations_; }
    const std::vector<OpenedUrl>& OpenedUrls() const { return openedUrls_; }

    // Set by the window runner; either may stay empty.
    std::function<void(int milliseconds)> rumble;
    // Returns whether the address was opened.
    std::function<bool(const std::string& url)> openUrlForReal;

private:
    struct PendingRequest {
        std::function<void(std::string)> onSuccess;
        std::function<void()> onFailure;
    };

    DeviceConfig config_;
    std::vector<int> vibrations_;
    std::vector<OpenedUrl> openedUrls_;
    std::vector<PendingRequest> pending_;
};

}  // namespace pt
