/*
 * Plays the part of an ad network in memory, with time moving only through Update. A load is
 * recorded and given a delay, Update answers it with a loaded or failed event, and Show puts a
 * loaded full-screen ad into the one on-screen slot that interstitials and rewarded ads share.
 * Handlers may create, reload or destroy ads, so state is changed before they are called, and ads
 * are looked up again by id, or their handlers copied, around each call.
 */
#include "platform/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

namespace pt {
namespace {

// Anchored adaptive banners keep the standard 320 × 50 banner's proportions, no lower
// than it and no taller than a 728 × 90 leaderboard.
constexpr int kStandardBannerWidth = 320;
constexpr int kStandardBannerHeight = 50;
constexpr int kTallestBannerHeight = 90;

// Events may be left unset, and calling an empty std::function throws.
void Fire(const std::function<void()>& handler) {
    if (handler) {
        handler();
    }
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdNetworkDef def) : def_(def) {}

// Affects later loads only: StartLoad copies both settings into the load, so one already pending
// keeps its own. A negative delay becomes 0.
void SimulatedAdNetwork::Configure(bool fill, float loadDelaySeconds) {
    def_.fill = fill;
    def_.loadDelaySeconds = std::max(loadDelaySeconds, 0.0f);
}

template <typename AdType, typename Id, typename Events>
void SimulatedAdNetwork::FireIfAlive(AdSlots<AdType, Id>& slots, Id id, std::function<void()> Events::*event) {
    if (AdType* ad = slots.Find(id)) {
        // A copy, because the handler may destroy the ad and with it the std::function being run.
        const std::function<void()> handler = ad->events.*event;
        Fire(handler);
    }
}

void SimulatedAdNetwork::Update(float unscaledDt) {
    // Handlers may start new work: that waits for the next update.
    for (const std::function<void()>& onComplete : std::exchange(initializing_, {})) {
        Fire(onComplete);
    }
    // The screen advances before the loads, so a load started by a reward or close handler here
    // already has this step taken off: a 0.5 s delay with a 0.1 s step has 0.4 s left afterwards.
    AdvanceOnScreen(unscaledDt);
    FinishDueLoads(banners_, unscaledDt);
    FinishDueLoads(interstitials_, unscaledDt);
    FinishDueLoads(rewarded_, unscaledDt);
}

// Counts down the pending loads of one format and answers those that have run out. With a 1 s
// delay and steps of 0.4 s the remainder goes 0.6, 0.2, -0.2, so the answer comes on the third
// update.
template <typename AdType, typename Id>
void SimulatedAdNetwork::FinishDueLoads(AdSlots<AdType, Id>& slots, float unscaledDt) {
    // Collect first, fire after: handlers create, destroy and reload ads.
    struct Due {
        Id id;
        // Tells this load from a later one of the same ad, which has the same id but a new serial.
        uint64_t serial;
    };
    std::vector<Due> due;
    slots.ForEach([&due, unscaledDt](Id id, AdType& ad) {
        if (ad.load.pending) {
            ad.load.remainingSeconds -= unscaledDt;
            if (ad.load.remainingSeconds <= 0.0f) {
                due.push_back(Due{id, ad.load.serial});
            }
        }
    });
    for (const Due& answer : due) {
        AdType* ad = slots.Find(answer.id);
        if (ad == nullptr || !ad->load.pending || ad->load.serial != answer.serial) {
            continue;  // destroyed, or loaded anew, by an earlier handler
        }
        // Settled before the event, so the handler can show the ad or load it again at once. A
        // failed reload also clears an ad loaded earlier.
        ad->load.pending = false;
        ad->loaded = ad->load.fills;
        using Events = decltype(AdType::events);
        FireIfAlive(slots, answer.id, ad->loaded ? &Events::OnAdLoaded : &Events::OnAdFailedToLoad);
    }
}

void SimulatedAdNetwork::AdvanceOnScreen(float unscaledDt) {
    if (!FullScreenShowing()) {
        return;
    }
    onScreen_.elapsedSeconds += unscaledDt;
    // Only a rewarded video ends by itself; an interstitial waits for its close button.
    const RewardedAdId id = onScreen_.rewarded;
    const Rewarded* ad = rewarded_.Find(id);
    if (ad == nullptr || onScreen_.elapsedSeconds < def_.rewardedLength) {
        return;
    }
    // All handlers are copied because the ad is removed before they run. With the screen already
    // free, they can show another ad; the reward is told before the close.
    const RewardedAdEvents events = ad->events;
    rewarded_.Remove(id);
    onScreen_ = {};
    Fire(events.OnUserEarnedReward);
    Fire(events.OnAdClosed);
}

// Refuses until the closing delay has passed. The interstitial itself is kept, but needs a new
// load before it can show again.
bool SimulatedAdNetwork::CloseInterstitial() {
    const std::optional<FullScreenAd> shown = InterstitialOnScreen();
    if (!shown || !shown->closable) {
        return false;
    }
    const InterstitialId id = onScreen_.interstitial;
    onScreen_ = {};
    FireIfAlive(interstitials_, id, &InterstitialEvents::OnAdClosed);
    return true;
}

// Closing early removes the ad and fires OnAdClosed without the reward, which only AdvanceOnScreen
// gives after the full length.
void SimulatedAdNetwork::CloseRewarded() {
    const RewardedAdId id = onScreen_.rewarded;
    const Rewarded* ad = rewarded_.Find(id);
    if (ad == nullptr) {
        return;
    }
    const std::function<void()> onClosed = ad->events.OnAdClosed;
    rewarded_.Remove(id);
    onScreen_ = {};
    Fire(onClosed);
}

// Picks the banner by the same rule as VisibleBanner: the newest one that is loaded and not
// hidden. The two must stay alike for the click to land on the banner reported as visible.
void SimulatedAdNetwork::ClickBanner() {
    BannerId clicked;
    uint64_t newest = 0;
    banners_.ForEach([&clicked, &newest](BannerId id, const Banner& banner) {
        if (banner.loaded && !banner.hidden && banner.createdOrder >= newest) {
            clicked = id;
            newest = banner.createdOrder;
        }
    });
    // Each handler may destroy the banner; the rest then never fire.
    FireIfAlive(banners_, clicked, &BannerEvents::OnAdOpening);
    FireIfAlive(banners_, clicked, &BannerEvents::OnAdLeavingApplication);
    FireIfAlive(banners_, clicked, &BannerEvents::OnAdClosed);
}

void SimulatedAdNetwork::ClickInterstitial() {
    FireIfAlive(interstitials_, onScreen_.interstitial, &InterstitialEvents::OnAdLeavingApplication);
}

std::optional<AdSize> SimulatedAdNetwork::VisibleBanner() const {
    std::optional<AdSize> visible;
    uint64_t newest = 0;
    banners_.ForEach([&visible, &newest](BannerId, const Banner& banner) {
        if (banner.loaded && !banner.hidden && banner.createdOrder >= newest) {
            visible = banner.size;
            newest = banner.createdOrder;
        }
    });
    return visible;
}

// With a closing delay of 5 s, 2 s on screen gives 3 s remaining and not closable; from 5 s on it
// gives 0 and closable.
std::optional<SimulatedAdNetwork::FullScreenAd> SimulatedAdNetwork::InterstitialOnScreen() const {
    const Interstitial* ad = interstitials_.Find(onScreen_.interstitial);
    if (ad == nullptr) {
        return std::nullopt;
    }
    const float elapsed = onScreen_.elapsedSeconds;
    return FullScreenAd{ad->unitId, elapsed, std::max(def_.interstitialClosableAfter - elapsed, 0.0f),
                        elapsed >= def_.interstitialClosableAfter};
}

std::optional<SimulatedAdNetwork::FullScreenAd> SimulatedAdNetwork::RewardedOnScreen() const {
    const Rewarded* ad = rewarded_.Find(onScreen_.rewarded);
    if (ad == nullptr) {
        return std::nullopt;
    }
    const float elapsed = onScreen_.elapsedSeconds;
    // Closable from the start, unlike an interstitial; the remaining time is what is left until
    // the reward.
    return FullScreenAd{ad->unitId, elapsed, std::max(def_.rewardedLength - elapsed, 0.0f), true};
}

// The handler is not called from here but by the next Update, even when there is nothing to wait
// for.
void SimulatedAdNetwork::Initialize(std::function<void()> onComplete) {
    initializing_.push_back(std::move(onComplete));
}

AdSize SimulatedAdNetwork::PortraitAnchoredAdaptiveBannerSize(int width) const {
    if (width <= 0) {
        return AdSize{};
    }
    // Multiplies before dividing, as 50 / 320 alone would be 0 in integers. Width 400 gives 62
    // (62.5 cut down), 320 or less gives 50, and 576 or more gives 90.
    const int height = std::clamp(width * kStandardBannerHeight / kStandardBannerWidth, kStandardBannerHeight,
                                  kTallestBannerHeight);
    return AdSize{width, height};
}

template <typename AdType>
void SimulatedAdNetwork::StartLoad(AdType& ad, AdFormat format, const AdRequest& request) {
    requests_.push_back(RequestRecord{format, ad.unitId, request});
    // Replaces a load still pending, whose answer then never comes; the fresh serial also voids
    // one already collected in FinishDueLoads. Whether it fills is decided here, not when it is
    // answered.
    ad.load = Load{true, def_.fill, def_.loadDelaySeconds, nextSerial_++};
}

BannerId SimulatedAdNetwork::CreateBanner(std::string unitId, AdSize size, AdPosition /*position: always the top*/,
                                          BannerEvents events) {
    Banner banner;
    banner.unitId = std::move(unitId);
    banner.events = std::move(events);
    banner.size = size;
    // Shares the counter with the load serials, so the numbers have gaps; only their order
    // matters.
    banner.createdOrder = nextSerial_++;
    return banners_.Add(std::move(banner));
}

void SimulatedAdNetwork::LoadAd(BannerId banner, const AdRequest& request) {
    if (Banner* ad = banners_.Find(banner)) {
        StartLoad(*ad, AdFormat::Banner, request);
    }
}

// Only lifts the hiding; the banner becomes visible once it is loaded too.
void SimulatedAdNetwork::Show(BannerId banner) {
    if (Banner* ad = banners_.Find(banner)) {
        ad->hidden = false;
    }
}

void SimulatedAdNetwork::Hide(BannerId banner) {
    if (Banner* ad = banners_.Find(banner)) {
        ad->hidden = true;
    }
}

void SimulatedAdNetwork::Destroy(BannerId banner) {
    banners_.Remove(banner);
}

InterstitialId SimulatedAdNetwork::CreateInterstitial(std::string unitId, InterstitialEvents events) {
    Interstitial interstitial;
    interstitial.unitId = std::move(unitId);
    interstitial.events = std::move(events);
    return interstitials_.Add(std::move(interstitial));
}

void SimulatedAdNetwork::LoadAd(InterstitialId interstitial, const AdRequest& request) {
    if (Interstitial* ad = interstitials_.Find(interstitial)) {
        StartLoad(*ad, AdFormat::Interstitial, request);
    }
}

bool SimulatedAdNetwork::IsLoaded(InterstitialId interstitial) const {
    const Interstitial* ad = interstitials_.Find(interstitial);
    return ad != nullptr && ad->loaded;
}

// Does nothing, and fires no event, when the ad is not loaded or another full-screen ad is up; a
// rewarded ad is told of its failure instead.
void SimulatedAdNetwork::Show(InterstitialId interstitial) {
    Interstitial* ad = interstitials_.Find(interstitial);
    if (ad == nullptr || !ad->loaded || FullScreenShowing()) {
        return;
    }
    ad->loaded = false;  // one load, one showing
    onScreen_ = OnScreen{interstitial, RewardedAdId{}, 0.0f};
    // Fired last, so the handler already finds the ad on screen and may start the next load.
    FireIfAlive(interstitials_, interstitial, &InterstitialEvents::OnAdOpening);
}

void SimulatedAdNetwork::Destroy(InterstitialId interstitial) {
    // An interstitial destroyed while showing frees the screen without OnAdClosed.
    if (onScreen_.interstitial == interstitial) {
        onScreen_ = {};
    }
    interstitials_.Remove(interstitial);
}

RewardedAdId SimulatedAdNetwork::CreateRewardedAd(std::string unitId, RewardedAdEvents events) {
    Rewarded rewarded;
    rewarded.unitId = std::move(unitId);
    rewarded.events = std::move(events);
    return rewarded_.Add(std::move(rewarded));
}

void SimulatedAdNetwork::LoadAd(RewardedAdId rewardedAd, const AdRequest& request) {
    if (Rewarded* ad = rewarded_.Find(rewardedAd)) {
        StartLoad(*ad, AdFormat::Rewarded, request);
    }
}

bool SimulatedAdNetwork::IsLoaded(RewardedAdId rewardedAd) const {
    const Rewarded* ad = rewarded_.Find(rewardedAd);
    return ad != nullptr && ad->loaded;
}

void SimulatedAdNetwork::Show(RewardedAdId rewardedAd) {
    Rewarded* ad = rewarded_.Find(rewardedAd);
    // A second Show of the ad on screen is ignored. Its loaded flag is already cleared, so without
    // this test it would be taken for a failure and removed while playing.
    if (ad == nullptr || onScreen_.rewarded == rewardedAd) {
        return;
    }
    if (!ad->loaded || FullScreenShowing()) {
        // A failed showing uses the ad up: it is removed before the handler, copied here, is
        // called, so the caller has to create a new one to try again.
        const std::function<void()> onFailedToShow = ad->events.OnAdFailedToShow;
        rewarded_.Remove(rewardedAd);
        Fire(onFailedToShow);
        return;
    }
    ad->loaded = false;
    onScreen_ = OnScreen{InterstitialId{}, rewardedAd, 0.0f};
    FireIfAlive(rewarded_, rewardedAd, &RewardedAdEvents::OnAdOpening);
}

}  // namespace pt
