#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace pt {

// A rectangle in screen pixels, origin at the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What the game asks of the phone it runs on: feedback, the browser, where the player
// is, the analytics consent service and the screen.
class Device {
public:
    virtual ~Device() = default;

    // A vibration pulse at the default strength.
    virtual void Vibrate(int milliseconds) = 0;
    // Opens an address in the browser or the store.
    virtual void OpenUrl(std::string url) = 0;
    // The device's region as a territory code ("DE", "GB"), if it has one.
    virtual std::optional<std::string> RegionCode() const = 0;
    // Asks the analytics service for the address of its opt-out page. The answer comes
    // later, through exactly one of the two callbacks.
    virtual void RequestAnalyticsOptOutUrl(std::function<void(std::string url)> onSuccess,
                                           std::function<void()> onFailure) = 0;
    virtual glm::ivec2 ScreenSize() const = 0;
    // The part of the screen clear of notches and rounded corners.
    virtual PixelRect SafeArea() const = 0;
};

}  // namespace pt
