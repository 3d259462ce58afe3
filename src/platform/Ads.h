#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/AdRequest.h"

namespace pt {

// An ad's size in device-independent units (pixels divided by the device scale).
struct AdSize {
    int width = 0;
    int height = 0;

    bool operator==(const AdSize&) const = default;
};

// The game puts its banner at the top of the screen only.
enum class AdPosition { Top };

// Names an ad the network owns. The generation changes whenever the ad is released, so
// an id kept after that names nothing: calls with it do nothing, and the ad's events
// never fire again.
template <typename Tag>
struct AdId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no ad at all

    bool IsValid() const { return generation != 0; }
    bool operator==(const AdId&) const = default;
};
using BannerId = AdId<struct BannerTag>;
using InterstitialId = AdId<struct InterstitialTag>;
using RewardedAdId = AdId<struct RewardedAdTag>;

// Each event may be left empty (the braces let the game name only the events it
// handles, with designated initialisers). Events fire on the game's thread, from the network's
// update or from the call that caused them (opening from Show).
struct BannerEvents {
    std::function<void()> OnAdLoaded{};
    std::function<void()> OnAdFailedToLoad{};
    std::function<void()> OnAdOpening{};  // the player tapped it
    std::function<void()> OnAdClosed{};   // back from what the tap opened
    std::function<void()> OnAdLeavingApplication{};
};

struct InterstitialEvents {
    std::function<void()> OnAdLoaded{};
    std::function<void()> OnAdFailedToLoad{};
    std::function<void()> OnAdOpening{};
    std::function<void()> OnAdClosed{};
    std::function<void()> OnAdLeavingApplication{};
};

struct RewardedAdEvents {
    std::function<void()> OnAdLoaded{};
    std::function<void()> OnAdFailedToLoad{};
    std::function<void()> OnAdOpening{};
    std::function<void()> OnAdFailedToShow{};
    std::function<void()> OnUserEarnedReward{};
    std::function<void()> OnAdClosed{};
};

// Exactly the calls the game makes of a mobile ads SDK.
class Ads {
public:
    virtual ~Ads() = default;

    // onComplete is called once the SDK is ready (later, never during this call).
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Screen pixels per device-independent unit.
    virtual float DeviceScale() const = 0;
    // The banner size for the full width of a portrait screen, `width` in
    // device-independent units.
    virtual AdSize PortraitAnchoredAdaptiveBannerSize(int width) const = 0;

    // A banner is shown once loaded unless hidden.
    virtual BannerId CreateBanner(std::string unitId, AdSize size, AdPosition position, BannerEvents events) = 0;
    virtual void LoadAd(BannerId banner, const AdRequest& request) = 0;
    virtual void Show(BannerId banner) = 0;
    virtual void Hide(BannerId banner) = 0;
    virtual void Destroy(BannerId banner) = 0;

    virtual InterstitialId CreateInterstitial(std::string unitId, InterstitialEvents events) = 0;
    virtual void LoadAd(InterstitialId interstitial, const AdRequest& request) = 0;
    virtual bool IsLoaded(InterstitialId interstitial) const = 0;
    // Does nothing unless loaded.
    virtual void Show(InterstitialId interstitial) = 0;
    virtual void Destroy(InterstitialId interstitial) = 0;

    // A rewarded video serves one showing: once it has closed or failed to show, the
    // network releases it (the game creates a new one each time).
    virtual RewardedAdId CreateRewardedAd(std::string unitId, RewardedAdEvents events) = 0;
    virtual void LoadAd(RewardedAdId rewardedAd, const AdRequest& request) = 0;
    virtual bool IsLoaded(RewardedAdId rewardedAd) const = 0;
    // Fires OnAdFailedToShow unless loaded.
    virtual void Show(RewardedAdId rewardedAd) = 0;
};

}  // namespace pt
