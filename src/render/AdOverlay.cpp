/*
 * Draws a banner or a full-screen ad on top of the canvas and tells which part of it a press lands
 * on. LayoutOf reads the network's state into a plain Layout, and Draw and Hit both work from that
 * value, so passing the same Layout to both keeps presses in step with the picture. Both look at
 * the full-screen ad first and at the banner only when there is none. The art comes from the atlas
 * by sprite name, with plain boxes standing in while a sprite cannot be drawn.
 */
#include "render/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/SimulatedAdNetwork.h"
#include "platform/SpriteRecipe.h"
#include "render/CanvasPainter.h"

namespace pt {

namespace {
constexpr Vec2 kHalfCanvas = kCanvasReferenceSize * 0.5f;
constexpr float kCloseSize = 120.0f;
constexpr float kCloseMargin = 36.0f;
constexpr Color kGold = Rgb(0xFFD54A);
constexpr Color kInk = Rgb(0x1A1433);
constexpr Color kNight = Rgb(0x161B46);

Rect Box(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

// The yellow "AD" marker in a corner of each house ad.
void DrawBadge(CanvasPainter& p, const Rect& box) {
    // DrawSprite gives false while the atlas lacks the sprite or its pixels are not on the page
    // yet; the gold box keeps the label readable meanwhile.
    if (!p.DrawSprite(AdOverlay::kBadgeSprite, box, kWhite)) p.FillBox(box, kGold);
    p.DrawLabel(box, "AD", box.size().y * 0.62f, kInk);
}

void DrawButton(CanvasPainter& p, const Rect& box, const char* label) {
    if (!p.DrawSprite(AdOverlay::kButtonSprite, box, kWhite)) p.FillBox(box, Rgb(0x3CCB5A));
    p.DrawLabel(box, label, box.size().y * 0.42f, kWhite, 0, 4.0f);
}

void DrawBanner(CanvasPainter& p, const Rect& b) {
    const Vec2 size = b.size();
    p.FillBox(b, kNight);
    p.FillBox({b.min, {b.max.x, b.min.y + 6.0f}}, kGold);
    const float h = size.y;
    // For a banner 150 high the emblem is 129 across, and its left edge lies 40 + 67.5 - 64.5 = 43
    // in from the banner's.
    const Rect emblem = Box({b.min.x + 40.0f + h * 0.45f, b.center().y}, Vec2(h * 0.86f));
    if (!p.DrawSprite(AdOverlay::kEmblemSprite, emblem, kWhite)) p.FillBox(emblem, Rgb(0x39A0FF));
    const float textLeft = emblem.max.x + 24.0f;
    // A banner 600 wide gives the button 132; from 1000 on it stays at 220.
    const float buttonWidth = std::min(220.0f, size.x * 0.22f);
    p.DrawLabel({{textLeft, b.center().y}, {b.max.x - buttonWidth, b.max.y}}, "PLANET TOSS", h * 0.3f, kGold, -1, 3.0f);
    p.DrawLabel({{textLeft, b.min.y}, {b.max.x - buttonWidth, b.center().y}}, "Crack the shields! Play free", h * 0.19f, kWhite, -1);
    DrawButton(p, Box({b.max.x - buttonWidth * 0.5f - 20.0f, b.center().y}, {buttonWidth - 20.0f, h * 0.56f}), "PLAY");
    // Drawn last: its box reaches 66 in from the left edge, where the emblem may already lie.
    DrawBadge(p, {{b.min.x + 6.0f, b.max.y - 40.0f}, {b.min.x + 66.0f, b.max.y - 6.0f}});
}

void DrawFullScreen(CanvasPainter& p, const AdOverlay::Layout& l) {
    const Rect screen{-kHalfCanvas, kHalfCanvas};
    if (!p.DrawSprite(AdOverlay::kSkySprite, screen, kWhite)) p.FillBox(screen, kNight);
    const Rect emblem = Box({0.0f, 200.0f}, Vec2(640.0f));
    if (!p.DrawSprite(AdOverlay::kEmblemSprite, emblem, kWhite)) p.FillBox(emblem, Rgb(0x39A0FF));
    p.DrawLabel(Box({0.0f, -220.0f}, {1000.0f, 160.0f}), "PLANET TOSS", 124.0f, kGold, 0, 7.0f);
    p.DrawLabel(Box({0.0f, -340.0f}, {1000.0f, 80.0f}), "Toss. Crack the shields. Win!", 50.0f, kWhite, 0, 3.0f);
    DrawButton(p, Box({0.0f, -560.0f}, {580.0f, 180.0f}), "PLAY NOW");
    DrawBadge(p, Box({-kHalfCanvas.x + 100.0f, kHalfCanvas.y - 70.0f}, {120.0f, 68.0f}));

    // Rounded up, so 4.2 seconds left reads 5, and 0 comes only once the time has run out.
    const int seconds = static_cast<int>(std::ceil(l.remainingSeconds));
    if (l.fullScreen == AdOverlay::FullScreen::Rewarded) {
        const std::string status = seconds > 0 ? "Reward in " + std::to_string(seconds) : "Reward earned!";
        const Rect pill = Box({0.0f, kHalfCanvas.y - 70.0f}, {440.0f, 84.0f});
        p.FillBox(pill, WithAlpha(kInk, 0.75f));
        p.DrawLabel(pill, status, 46.0f, seconds > 0 ? kWhite : kGold);
        // The video's progress along the bottom edge.
        const float total = l.elapsedSeconds + l.remainingSeconds;
        // 10 seconds played with 20 to go fills a third of the bar. A total of zero counts as
        // finished, which also avoids the division.
        const float done = total > 0.0f ? l.elapsedSeconds / total : 1.0f;
        p.FillBox({-kHalfCanvas, {kHalfCanvas.x, -kHalfCanvas.y + 16.0f}}, WithAlpha(kInk, 0.7f));
        p.FillBox({-kHalfCanvas, {-kHalfCanvas.x + done * kCanvasReferenceSize.x, -kHalfCanvas.y + 16.0f}}, kGold);
    } else if (!l.closeShown) {
        // Until an interstitial may be closed, its countdown stands where the close button will
        // appear.
        p.DrawLabel(l.closeButton, std::to_string(seconds), 52.0f, WithAlpha(kWhite, 0.85f), 0, 3.0f);
    }
    if (l.closeShown && !p.DrawSprite(AdOverlay::kCloseSprite, l.closeButton, kWhite)) {
        p.FillBox(l.closeButton, WithAlpha(kInk, 0.8f));
        p.DrawLabel(l.closeButton, "X", 64.0f, kWhite);
    }
}
}  // namespace

AdOverlay::Layout AdOverlay::LayoutOf(const SimulatedAdNetwork& ads) {
    Layout l;
    if (const std::optional<AdSize> banner = ads.VisibleBanner()) {
        // Device-independent units at the device scale are the reference phone's pixels,
        // which the canvas matches one to one.
        const float scale = ads.DeviceScale();
        // Only the width is held to the canvas; the height keeps its full scaled value.
        const Vec2 size(std::min(static_cast<float>(banner->width) * scale, kCanvasReferenceSize.x),
                        static_cast<float>(banner->height) * scale);
        l.banner = Rect{{-size.x * 0.5f, kHalfCanvas.y - size.y}, {size.x * 0.5f, kHalfCanvas.y}};
    }
    // A rewarded ad wins: the interstitial is asked for only when no rewarded one is on screen.
    std::optional<SimulatedAdNetwork::FullScreenAd> shown = ads.RewardedOnScreen();
    l.fullScreen = shown ? FullScreen::Rewarded : FullScreen::None;
    if (!shown) {
        shown = ads.InterstitialOnScreen();
        if (shown) l.fullScreen = FullScreen::Interstitial;
    }
    if (shown) {
        l.closeShown = shown->closable;
        l.remainingSeconds = shown->remainingSeconds;
        l.elapsedSeconds = shown->elapsedSeconds;
        // The centre lies 36 + 60 = 96 units in from the canvas's right and top edges. The box is
        // set even while closeShown is false, because the countdown uses it.
        const Vec2 c(kHalfCanvas.x - kCloseMargin - kCloseSize * 0.5f, kHalfCanvas.y - kCloseMargin - kCloseSize * 0.5f);
        l.closeButton = Box(c, Vec2(kCloseSize));
    }
    return l;
}

// Before the ad may be closed, a press on the close box counts as one on the body. With a
// full-screen ad up the answer is never Banner or None, even where a banner is in the layout.
AdTarget AdOverlay::Hit(const Layout& l, Vec2 canvas) {
    switch (l.fullScreen) {
        case FullScreen::Interstitial:
            return l.closeShown && l.closeButton.Contains(canvas) ? AdTarget::InterstitialClose : AdTarget::InterstitialBody;
        case FullScreen::Rewarded:
            return l.closeShown && l.closeButton.Contains(canvas) ? AdTarget::RewardedClose : AdTarget::RewardedBody;
        case FullScreen::None:
            break;
    }
    return l.banner && l.banner->Contains(canvas) ? AdTarget::Banner : AdTarget::None;
}

// The layout can hold a banner and a full-screen ad together; the banner is then left undrawn, as
// Hit leaves it unpressed.
void AdOverlay::Draw(CanvasPainter& painter, const Layout& layout) {
    if (layout.fullScreen != FullScreen::None)
        DrawFullScreen(painter, layout);
    else if (layout.banner)
        DrawBanner(painter, *layout.banner);
}

}  // namespace pt
