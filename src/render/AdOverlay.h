#pragma once
// The simulated network's house ads, drawn over the game: the banner strip at the top and
// the full-screen interstitial or rewarded video, each marked "AD", showing the game's own
// promo art, a close button once it may be closed and the rewarded countdown. The layout
// is shared by drawing and by hit testing, so a press lands on what is drawn.
#include <optional>

#include "platform/RectTransform.h"

namespace pt {

class CanvasPainter;
class SimulatedAdNetwork;

// What a press on the house ads hits: the app passes the matching call on to the network
// (ClickBanner, ClickInterstitial, CloseInterstitial, CloseRewarded). A full-screen ad
// takes every press, so the game behind it gets none.
enum class AdTarget { None, Banner, InterstitialBody, InterstitialClose, RewardedBody, RewardedClose };

class AdOverlay {
public:
    enum class FullScreen { None, Interstitial, Rewarded };
    struct Layout {
        std::optional<Rect> banner;  // canvas units
        FullScreen fullScreen = FullScreen::None;
        Rect closeButton{};
        bool closeShown = false;
        float remainingSeconds = 0.0f;  // until closable (interstitial) or the reward (rewarded)
        float elapsedSeconds = 0.0f;
    };

    static Layout LayoutOf(const SimulatedAdNetwork& ads);
    static AdTarget Hit(const Layout& layout, Vec2 canvas);
    static void Draw(CanvasPainter& painter, const Layout& layout);

    // The house ads' own art, made with the scene's sprites.
    static constexpr const char* kEmblemSprite = "logo_emblem";
    static constexpr const char* kSkySprite = "sky_1";
    static constexpr const char* kButtonSprite = "ui_button_green";
    static constexpr const char* kCloseSprite = "ad_close";
    static constexpr const char* kBadgeSprite = "ad_badge";
};

}  // namespace pt
