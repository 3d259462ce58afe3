#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdSlots.h"
#include "platform/Ads.h"

namespace pt {

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* AdFormatName(AdFormat format);  // "banner", "interstitial", "rewarded"

struct SimulatedAdNetworkDef {
    bool fill = true;               // requests are answered with an ad
    float loadDelaySeconds = 0.5f;  // from a request to its answer
    float interstitialClosableAfter = 3.0f;  // seconds before the close button appears
    float rewardedLength = 5.0f;    // seconds of video before the reward
    // Screen pixels per device-independent unit: a 1080-pixel-wide phone at 420 dpi.
    float deviceScale = 2.625f;
};

// The ad network of the desktop game: house ads that the renderer draws, answering
// requests after a set delay. Everything happens in Update (and in the calls the game
// and the player make), on the calling thread, by the unscaled clock it is given: a
// headless run is deterministic.
// The network's own records of its ads. They live outside the class: clang 14 (which
// builds the fuzz targets) silently fails to instantiate anything over nested structs
// with member initialisers kept in std::optional slots.
namespace simulated_ads {
// A request in flight; its answer is settled when it is made.
struct Load {
    bool pending = false;
    bool fills = false;
    float remainingSeconds = 0.0f;
    uint64_t serial = 0;  // tells a restarted load from the one it replaced
};
template <typename Events>
struct Ad {
    std::string unitId;
    Events events;
    Load load;
    bool loaded = false;
};
struct Banner : Ad<BannerEvents> {
    AdSize size;
    bool hidden = false;
    uint64_t createdOrder = 0;
};
}  // namespace simulated_ads

class SimulatedAdNetwork final : public Ads {
public:
    // One request, as the game made it.
    struct RequestRecord {
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        AdRequest request;
    };
    // The interstitial or rewarded video on screen.
    struct FullScreenAd {
        std::string unitId;
        float elapsedSeconds = 0.0f;
        // Interstitial: until it can be closed; rewarded: until the reward.
        float remainingSeconds = 0.0f;
        bool closable = false;
    };

    explicit SimulatedAdNetwork(SimulatedAdNetworkDef def = {});

    // Applies to requests made from now on; those in flight keep their answer.
    void Configure(bool fill, float loadDelaySeconds);
    // Advances every load and the ad on screen, and fires what is due.
    void Update(float unscaledDt);

    // The player's actions on the house ads.
    // Closes the interstitial once its close button shows; returns whether it closed.
    bool CloseInterstitial();
    // Ends the rewarded video early: closed, without a reward.
    void CloseRewarded();
    // Tapping the banner: it opens, leaves the app and, the player being back, closes.
    void ClickBanner();
    // Tapping the interstitial's body: the player leaves the app for the advertiser.
    void ClickInterstitial();

    // What the renderer and the automation console show.
    // The size of the banner on screen (the newest, if the game shows several).
    std::optional<AdSize> VisibleBanner() const;
    std::optional<FullScreenAd> InterstitialOnScreen() const;
    std::optional<FullScreenAd> RewardedOnScreen() const;
    const std::vector<RequestRecord>& Requests() const { return requests_; }

    // Ads
    void Initialize(std::function<void()> onComplete) override;
    float DeviceScale() const override { return def_.deviceScale; }
    AdSize PortraitAnchoredAdaptiveBannerSize(int width) const override;

    BannerId CreateBanner(std::string unitId, AdSize size, AdPosition position, BannerEvents events) override;
    void LoadAd(BannerId banner, const AdRequest& request) override;
    void Show(BannerId banner) override;
    void Hide(BannerId banner) override;
    void Destroy(BannerId banner) override;

    InterstitialId CreateInterstitial(std::string unitId, InterstitialEvents events) override;
    void LoadAd(InterstitialId interstitial, const AdRequest& request) override;
    bool IsLoaded(InterstitialId interstitial) const override;
    void Show(InterstitialId interstitial) override;
    void Destroy(InterstitialId interstitial) override;

    RewardedAdId CreateRewardedAd(std::string unitId, RewardedAdEvents events) override;
    void LoadAd(RewardedAdId rewardedAd, const AdRequest& request) override;
    bool IsLoaded(RewardedAdId rewardedAd) const override;
    void Show(RewardedAdId rewardedAd) override;

private:
    using Load = simulated_ads::Load;
    template <typename Events>
    using Ad = simulated_ads::Ad<Events>;
    using Banner = simulated_ads::Banner;
    using Interstitial = Ad<InterstitialEvents>;
    using Rewarded = Ad<RewardedAdEvents>;
    // At most one of the two is valid.
    struct OnScreen {
        InterstitialId interstitial;
        RewardedAdId rewarded;
        float elapsedSeconds = 0.0f;
    };

    template <typename AdType>
    void StartLoad(AdType& ad, AdFormat format, const AdRequest& request);
    template <typename AdType, typename Id>
    void FinishDueLoads(AdSlots<AdType, Id>& slots, float unscaledDt);
    void AdvanceOnScreen(float unscaledDt);
    bool FullScreenShowing() const { return onScreen_.interstitial.IsValid() || onScreen_.rewarded.IsValid(); }
    // Calls the ad's handler for `event` if the ad still exists, from a copy, so the
    // handler may destroy or replace the ad.
    template <typename AdType, typename Id, typename Events>
    static void FireIfAlive(AdSlots<AdType, Id>& slots, Id id, std::function<void()> Events::*event);

    SimulatedAdNetworkDef def_;
    AdSlots<Banner, BannerId> banners_;
    AdSlots<Interstitial, InterstitialId> interstitials_;
    AdSlots<Rewarded, RewardedAdId> rewarded_;
    OnScreen onScreen_;
    std::vector<std::function<void()>> initializing_;
    std::vector<RequestRecord> requests_;
    uint64_t nextSerial_ = 1;
};

}  // namespace pt
