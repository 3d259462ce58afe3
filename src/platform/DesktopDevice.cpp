/*
 * Stands in for a phone's services on a desktop, answering from a fixed configuration and keeping
 * a record of what the game asked for. Vibrations and addresses are handled during the call, while
 * opt-out requests wait in a queue until Update answers them. The region is worked out from locale
 * variables when the default configuration is built.
 */
#include "platform/DesktopDevice.h"

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace pt {

DeviceConfig DefaultDeviceConfig() {
    DeviceConfig config;
    config.region = RegionFromEnvironment();
    return config;
}

std::optional<std::string> RegionFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    std::string_view name;
    // The first non-empty name decides even when it has no territory: "C" in LC_ALL hides "de_DE"
    // in LANG and gives nothing.
    for (const char* candidate : {lcAll, lcMessages, lang}) {
        if (candidate != nullptr && *candidate != '\0') {
            name = candidate;
            break;
        }
    }
    const size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) {
        return std::nullopt;  // "C", "POSIX", "C.UTF-8", "fr"
    }
    std::string_view territory = name.substr(underscore + 1);
    // For "sr_rs@latin" the rest is "rs@latin", cut at index 2 to "rs". With neither mark the
    // search gives npos and the whole rest stays.
    territory = territory.substr(0, territory.find_first_of(".@"));
    if (territory.empty()) {
        return std::nullopt;
    }
    std::string code(territory);
    for (char& c : code) {
        // toupper is undefined for negative values, which a plain char may hold.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

std::optional<std::string> RegionFromEnvironment() {
    return RegionFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

DesktopDevice::DesktopDevice(DeviceConfig config) : config_(std::move(config)) {}

void DesktopDevice::Vibrate(int milliseconds) {
    vibrations_.push_back(milliseconds);
    if (rumble) {
        rumble(milliseconds);
    }
}

void DesktopDevice::OpenUrl(std::string url) {
    // All three must hold: the setting, a hook, and the hook's own success. The address is moved
    // into the record only after the hook has read it.
    const bool opened = config_.openUrlsForReal && openUrlForReal && openUrlForReal(url);
    openedUrls_.push_back(OpenedUrl{std::move(url), opened});
}

void DesktopDevice::RequestAnalyticsOptOutUrl(std::function<void(std::string url)> onSuccess,
                                              std::function<void()> onFailure) {
    pending_.push_back(PendingRequest{std::move(onSuccess), std::move(onFailure)});
}

PixelRect DesktopDevice::SafeArea() const {
    return config_.safeArea.value_or(PixelRect{0, 0, config_.screenSize.x, config_.screenSize.y});
}

void DesktopDevice::Update() {
    // A callback may ask again: that request is answered on the next Update.
    std::vector<PendingRequest> answering = std::exchange(pending_, {});
    for (PendingRequest& request : answering) {
        if (config_.analyticsOptOutUrl.empty()) {
            if (request.onFailure) {
                request.onFailure();
            }
        } else if (request.onSuccess) {
            request.onSuccess(config_.analyticsOptOutUrl);
        }
    }
}

}  // namespace pt
