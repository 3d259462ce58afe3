// The flow manager's ads: banner, interstitial and rewarded video, and their events.
// Events only set flags or recreate ads; rewards are paid in the player's frame tick.
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/weapons/WeaponSRManager.h"

namespace pt {

namespace {
constexpr const char* kNonPersonalisedKey = "npa";
constexpr const char* kNonPersonalisedValue = "1";
constexpr int kDoubledCoinsOffer = 1;
// The car comes by before about one battle in two from this stage on.
constexpr int32_t kZeploFirstStage = 4;
constexpr float kZeploChance = 0.5f;
// The car's two rewards.
constexpr int32_t kZeploRewards = 2;

struct ZeploPanelTexts {
    const char* title;
    const char* subTitle;
    const char* giveMe;
};
constexpr ZeploPanelTexts kZeploDoubleCoinsTexts{"X2 COIN BONUS", "DOUBLE your coins!", "GIVE ME DOUBLE COINS!"};
constexpr ZeploPanelTexts kZeploNoAdsTexts{"NO INVOLUNTARY AD", "REMOVE involuntary Ads!", "REMOVE ALL INVOLUNTARY ADS!"};
}  // namespace

// Any GDPRPrivacyModeInt other than 0 adds the extra; with 0 the request goes out with none. The
// mode is read at this moment, so an ad requested earlier keeps the old choice until it is created
// again.
AdRequest LevelManager::BuildRequest() const {
    AdRequest::Builder builder;
    if (GDPRPrivacyModeInt != 0) builder.AddExtra(kNonPersonalisedKey, kNonPersonalisedValue);
    return builder.Build();
}

// Also runs again after a consent answer, which is how the new choice reaches all three ads. The
// size has to be worked out before CreateAndLoadBannerAd, which passes adaptiveSize on.
void LevelManager::beginAdLoading() {
    if (ads == nullptr) return;
    ads->Initialize([] {});
    const PixelRect safe = device->SafeArea();
    // A safe area without a width falls back to the full screen width.
    widthInPixels = safe.width > 0 ? static_cast<float>(safe.width) : static_cast<float>(device->ScreenSize().x);
    // Pixels become device-independent units and the fraction is dropped: 1080 pixels at a scale
    // of 2.625 give 411.43, so 411.
    width = static_cast<int32_t>(widthInPixels / ads->DeviceScale());
    adaptiveSize = ads->PortraitAnchoredAdaptiveBannerSize(width);
    CreateAndLoadBannerAd();
    CreateAndLoadRewardedAd();
    CreateAndLoadInterAd();
    // A banner shows itself once loaded unless hidden, so it is hidden here until ShowBanner is
    // called.
    HideBanner();
}

void LevelManager::CreateAndLoadBannerAd() {
    if (ads == nullptr) return;
    // The old banner goes first: its events never fire again after this, so it cannot change
    // bannerIsLoaded on behalf of the new one.
    ads->Destroy(bannerView);
    BannerEvents events;
    events.OnAdLoaded = [this] { bannerIsLoaded = true; };
    events.OnAdFailedToLoad = [this] { bannerIsLoaded = false; };
    events.OnAdOpening = [this] { bannerIsLoaded = false; };
    events.OnAdLeavingApplication = [this] { bannerIsLoaded = false; };
    events.OnAdClosed = [this] {
        bannerIsLoaded = false;
        CreateAndLoadBannerAd();
    };
    bannerView = ads->CreateBanner(settings.bannerAdUnitId, adaptiveSize, AdPosition::Top, std::move(events));
    bannerAdRequest = BuildRequest();
    ads->LoadAd(bannerView, bannerAdRequest);
}

// Nothing is destroyed here, since Ads has no such call for rewarded videos: the network releases
// one itself once it has closed or failed to show. That is why both of those events come back here
// for the next video.
void LevelManager::CreateAndLoadRewardedAd() {
    if (ads == nullptr) return;
    RewardedAdEvents events;
    events.OnAdLoaded = [this] { rewardIsLoaded = true; };
    events.OnAdFailedToLoad = [this] { rewardIsLoaded = false; };
    events.OnAdOpening = [this] { rewardIsLoaded = false; };
    events.OnAdFailedToShow = [this] {
        rewardIsLoaded = false;
        CreateAndLoadRewardedAd();
    };
    events.OnAdClosed = [this] {
        rewardIsLoaded = false;
        CreateAndLoadRewardedAd();
    };
    // successRewardAd says that a reward was earned; which offer it belongs to is in rewardAdNo,
    // stored before the video was shown.
    events.OnUserEarnedReward = [this] {
        if (weaponSRManager != nullptr) weaponSRManager->DoNotLoadInter = true;
        if (thePlayah != nullptr) thePlayah->successRewardAd = true;
    };
    rewardedAd = ads->CreateRewardedAd(settings.rewardAdUnitId, std::move(events));
    rewardAdRequest = BuildRequest();
    ads->LoadAd(rewardedAd, rewardAdRequest);
}

void LevelManager::CreateAndLoadInterAd() {
    if (ads == nullptr) return;
    ads->Destroy(interstitial);
    InterstitialEvents events;
    // ShowInterAd hid the banner; it comes back as soon as the interstitial opens, and again on
    // closing in case it was hidden meanwhile.
    events.OnAdOpening = [this] { ShowBanner(); };
    events.OnAdLeavingApplication = [this] { ShowBanner(); };
    events.OnAdClosed = [this] {
        ShowBanner();
        CreateAndLoadInterAd();
    };
    interstitial = ads->CreateInterstitial(settings.interAdUnitId, std::move(events));
    interAdRequest = BuildRequest();
    ads->LoadAd(interstitial, interAdRequest);
}

void LevelManager::ShowInterAd() {
    if (ads == nullptr) return;
    // An interstitial that is not ready is requested again and checked once more straight away. If
    // it is still loading, the round goes on without one: the banner is shown and
    // shownInterInPrevRound records the miss.
    if (!ads->IsLoaded(interstitial)) {
        CreateAndLoadInterAd();
        if (!ads->IsLoaded(interstitial)) {
            ShowBanner();
            shownInterInPrevRound = false;
            return;
        }
    }
    // Hiding must come before Show, because OnAdOpening can fire inside that call and bring the
    // banner back; hiding afterwards would undo it.
    HideBanner();
    ads->Show(interstitial);
    shownInterInPrevRound = true;
}

bool LevelManager::RewardedVideoReady() {
    if (ads == nullptr) return false;
    if (!ads->IsLoaded(rewardedAd) && !rewardIsLoaded) CreateAndLoadRewardedAd();
    // The answer comes from the network, not from rewardIsLoaded, which only helps decide whether
    // to request a new video.
    return ads->IsLoaded(rewardedAd);
}

void LevelManager::UserChoseToWatchRewardAd(int rewardNoButt) {
    ClickFeedback();
    // Stored before the video starts, so the offer is already known when OnUserEarnedReward sets
    // successRewardAd.
    if (thePlayah != nullptr) thePlayah->rewardAdNo = rewardNoButt;
    if (ads != nullptr) {
        if (!ads->IsLoaded(rewardedAd)) CreateAndLoadRewardedAd();
        // Checked again because a video requested just above may still be loading, and Show on an
        // unloaded one would fire OnAdFailedToShow.
        if (ads->IsLoaded(rewardedAd)) ads->Show(rewardedAd);
    }
    // The doubled coins: once now; the second half comes with the reward (or never, when
    // the video is not shown or is abandoned).
    if (rewardNoButt == kDoubledCoinsOffer) {
        PostBatttleCollectNormalCoin();
    } else {
        Show(ZeploCarGO, false);
        Show(ZeploMenuCamvasGO, false);
    }
}

void LevelManager::OfferZeploCar() {
    // Early stages are turned down before a random number is drawn. The comparison is strict, so a
    // draw of exactly 0.5 still lets the car come.
    if (currentLvlInt < kZeploFirstStage || random->Value() > kZeploChance) return;
    // The car's offer is paid for with a video, so one must be loaded already; unlike
    // RewardedVideoReady, this does not request one.
    if (ads == nullptr || !ads->IsLoaded(rewardedAd)) return;
    if (thePlayah != nullptr && thePlayah->startZeploCountDown) return;
    // The choice is kept in zeploCarInt, so the panel opened by a later tap offers the same reward
    // as the label on the car.
    zeploCarInt = random->Range(0, kZeploRewards);
    Show(ZeploCarx2TextGO, zeploCarInt == kZeploDoubleCoins);
    Show(ZeploCarNoAdsTextGO, zeploCarInt == kZeploNoAds);
    Show(ZeploCarGO, true);
}

void LevelManager::TappedZeploCarOpenMenu() {
    // Any value but kZeploNoAds gets the double coins texts and sprite, so wording and picture
    // always match.
    const bool noAds = zeploCarInt == kZeploNoAds;
    const ZeploPanelTexts& texts = noAds ? kZeploNoAdsTexts : kZeploDoubleCoinsTexts;
    zeploMenuCanvasTitleText->text = texts.title;
    zeploMenuCanvasSubTitleText->text = texts.subTitle;
    zeploMenuCanvasGiveMeText->text = texts.giveMe;
    zeploMenuCanvasImg->sprite = noAds ? zeploMenuCanvasNoAdSprite : zeploMenuCanvasDoubleCoinSprite;
    Show(ZeploMenuCamvasGO, true);
}

void LevelManager::NoThankYouZeploMenu() { Show(ZeploMenuCamvasGO, false); }

void LevelManager::ShowBanner() {
    if (ads != nullptr) ads->Show(bannerView);
}

void LevelManager::HideBanner() {
    if (ads != nullptr) ads->Hide(bannerView);
}

}  // namespace pt
