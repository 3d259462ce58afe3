#include "platform/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace pt {
namespace {

using Log = std::vector<std::string>;

// Every ad logs its events as "<name>:<event>", so a test reads the order they fired in.
class SimulatedAdNetworkTest : public testing::Test {
protected:
    // Loads succeed and take one second unless a test configures otherwise.
    SimulatedAdNetworkTest() { ads_.Configure(true, 1.0f); }

    std::function<void()> Note(std::string entry) {
        return [this, entry] { log_.push_back(entry); };
    }
    // The handlers are given by position, so each label is right only while it follows the order
    // of the members in BannerEvents. The other two helpers depend on their own structs in the
    // same way.
    BannerId Banner(const std::string& name = "banner") {
        return ads_.CreateBanner("unit-" + name, AdSize{411, 64}, AdPosition::Top,
                                 BannerEvents{Note(name + ":loaded"), Note(name + ":failed"), Note(name + ":opening"),
                                              Note(name + ":closed"), Note(name + ":leaving")});
    }
    InterstitialId Interstitial(const std::string& name = "inter") {
        return ads_.CreateInterstitial("unit-" + name,
                                       InterstitialEvents{Note(name + ":loaded"), Note(name + ":failed"),
                                                          Note(name + ":opening"), Note(name + ":closed"),
                                                          Note(name + ":leaving")});
    }
    RewardedAdId Rewarded(const std::string& name = "reward") {
        return ads_.CreateRewardedAd("unit-" + name,
                                     RewardedAdEvents{Note(name + ":loaded"), Note(name + ":failed"),
                                                      Note(name + ":opening"), Note(name + ":failedToShow"),
                                                      Note(name + ":earned"), Note(name + ":closed")});
    }
    // Works for any of the three kinds of id. The one-second update matches the delay set in the
    // constructor. It also moves time for the other ads, and clearing the log drops their earlier
    // events too, so call it before the events a test wants to see.
    template <typename Id>
    Id Loaded(Id id) {
        ads_.LoadAd(id, AdRequest::Builder().Build());
        ads_.Update(1.0f);
        log_.clear();
        return id;
    }

    SimulatedAdNetwork ads_;
    Log log_;
};

TEST_F(SimulatedAdNetworkTest, LoadAnswersLoadedWithFillAndFailedWithout) {
    for (const bool fill : {true, false}) {
        log_.clear();
        ads_.Configure(fill, 0.0f);
        const BannerId banner = Banner();
        const InterstitialId inter = Interstitial();
        const RewardedAdId reward = Rewarded();
        const AdRequest request = AdRequest::Builder().Build();
        ads_.LoadAd(banner, request);
        ads_.LoadAd(inter, request);
        ads_.LoadAd(reward, request);
        // The delay is zero here, and still no handler may run inside LoadAd.
        EXPECT_TRUE(log_.empty()) << "answers come from Update, never from LoadAd";
        ads_.Update(0.0f);
        const Log expected = fill ? Log{"banner:loaded", "inter:loaded", "reward:loaded"}
                                  : Log{"banner:failed", "inter:failed", "reward:failed"};
        EXPECT_EQ(log_, expected) << "fill " << fill;
        EXPECT_EQ(ads_.IsLoaded(inter), fill);
        EXPECT_EQ(ads_.IsLoaded(reward), fill);
        EXPECT_EQ(ads_.VisibleBanner().has_value(), fill);
        // Without this the filled banner of the first round would still be visible in the second,
        // where no banner is expected.
        ads_.Destroy(banner);
        ads_.Destroy(inter);
    }
}

TEST_F(SimulatedAdNetworkTest, LoadAnswersOnlyOnceItsDelayHasPassed) {
    const InterstitialId inter = Interstitial();
    ads_.LoadAd(inter, AdRequest::Builder().Build());
    // The pending request keeps the delay and the fill it was made with: it answers at 0.5 + 0.25
    // + 0.25 = 1 second and is loaded. These fractions add up exactly in a float.
    ads_.Configure(false, 0.0f);  // changes later requests only
    ads_.Update(0.5f);
    ads_.Update(0.25f);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(ads_.IsLoaded(inter));
    ads_.Update(0.25f);
    EXPECT_EQ(log_, Log{"inter:loaded"});
}

TEST_F(SimulatedAdNetworkTest, RequestMadeByAHandlerWaitsForTheNextUpdate) {
    // The game reloads from its handlers; with no delay that must not loop within one update.
    ads_.Configure(false, 0.0f);
    // Declared ahead of the ad because the handler captures it by reference: the id is known only
    // once CreateRewardedAd has returned, and the handler reads it later, during Update.
    RewardedAdId reward;
    reward = ads_.CreateRewardedAd("unit", RewardedAdEvents{.OnAdFailedToLoad = [this, &reward] {
                                                log_.push_back("failed");
                                                ads_.LoadAd(reward, AdRequest::Builder().Build());
                                            }});
    ads_.LoadAd(reward, AdRequest::Builder().Build());
    ads_.Update(0.0f);
    EXPECT_EQ(log_, Log{"failed"});
    ads_.Update(0.0f);
    EXPECT_EQ(log_, (Log{"failed", "failed"}));
}

TEST_F(SimulatedAdNetworkTest, InitializeCompletesOnTheNextUpdate) {
    bool ready = false;
    // No time has to pass, but the callback still waits for an Update, like the answers to loads.
    ads_.Initialize([&ready] { ready = true; });
    EXPECT_FALSE(ready);
    ads_.Update(0.0f);
    EXPECT_TRUE(ready);
}

TEST_F(SimulatedAdNetworkTest, RewardedVideoOpensCountsDownThenRewardsAndCloses) {
    const RewardedAdId reward = Loaded(Rewarded());
    ads_.Show(reward);
    EXPECT_EQ(log_, Log{"reward:opening"});
    EXPECT_FALSE(ads_.IsLoaded(reward));
    // The video lasts five seconds: 2 leave 3, the next 2.5 leave 0.5, and the last 0.5 ends it.
    // The reward is reported before the close, so a closed handler can already know whether it was
    // earned.
    ads_.Update(2.0f);
    ASSERT_TRUE(ads_.RewardedOnScreen().has_value());
    EXPECT_EQ(ads_.RewardedOnScreen()->elapsedSeconds, 2.0f);
    EXPECT_EQ(ads_.RewardedOnScreen()->remainingSeconds, 3.0f);
    ads_.Update(2.5f);
    EXPECT_EQ(log_, Log{"reward:opening"});
    ads_.Update(0.5f);
    EXPECT_EQ(log_, (Log{"reward:opening", "reward:earned", "reward:closed"}));
    EXPECT_FALSE(ads_.RewardedOnScreen().has_value());
    ads_.Show(reward);  // spent: its id names nothing any more
    EXPECT_EQ(log_.size(), 3U);
}

TEST_F(SimulatedAdNetworkTest, RewardedVideoClosedEarlyGivesNoReward) {
    const RewardedAdId reward = Loaded(Rewarded());
    ads_.Show(reward);
    ads_.Update(4.0f);
    // Closes with one second left. The update after it goes past the full length, to show that no
    // reward arrives late.
    ads_.CloseRewarded();
    ads_.Update(5.0f);
    EXPECT_EQ(log_, (Log{"reward:opening", "reward:closed"}));
}

TEST_F(SimulatedAdNetworkTest, ShowingAnUnloadedAdFailsOnlyForRewardedVideo) {
    const RewardedAdId reward = Rewarded();
    const InterstitialId inter = Interstitial();
    ads_.Show(reward);
    // An interstitial has no event for a failed show, so this call does nothing and leaves no
    // trace in the log.
    ads_.Show(inter);
    EXPECT_EQ(log_, Log{"reward:failedToShow"});
    EXPECT_FALSE(ads_.RewardedOnScreen().has_value());
    EXPECT_FALSE(ads_.InterstitialOnScreen().has_value());
}

TEST_F(SimulatedAdNetworkTest, InterstitialClosesOnlyOnceItsCloseButtonShows) {
    const InterstitialId inter = Loaded(Interstitial());
    ads_.Show(inter);
    EXPECT_EQ(log_, Log{"inter:opening"});
    // The close button appears after three seconds, so 2.5 leave 0.5. Until then CloseInterstitial
    // returns false and the ad stays up.
    ads_.Update(2.5f);
    ASSERT_TRUE(ads_.InterstitialOnScreen().has_value());
    EXPECT_FALSE(ads_.InterstitialOnScreen()->closable);
    EXPECT_EQ(ads_.InterstitialOnScreen()->remainingSeconds, 0.5f);
    EXPECT_FALSE(ads_.CloseInterstitial());
    EXPECT_TRUE(ads_.InterstitialOnScreen().has_value());

    ads_.Update(0.5f);
    EXPECT_TRUE(ads_.InterstitialOnScreen()->closable);
    ads_.Update(60.0f);
    EXPECT_TRUE(ads_.InterstitialOnScreen().has_value()) << "an interstitial stays until the player closes it";
    // A click reports leaving the app but does not take the ad off the screen; that still needs
    // the close below.
    ads_.ClickInterstitial();
    EXPECT_TRUE(ads_.CloseInterstitial());
    EXPECT_EQ(log_, (Log{"inter:opening", "inter:leaving", "inter:closed"}));
    EXPECT_FALSE(ads_.InterstitialOnScreen().has_value());
    EXPECT_FALSE(ads_.IsLoaded(inter)) << "one load, one showing";
}

TEST_F(SimulatedAdNetworkTest, OnlyOneFullScreenAdAtATime) {
    const InterstitialId inter = Loaded(Interstitial());
    const RewardedAdId reward = Loaded(Rewarded());
    ads_.Show(inter);
    // The second ad is loaded, so the failure comes from the occupied screen. The ad already
    // showing is not disturbed.
    ads_.Show(reward);
    EXPECT_EQ(log_, (Log{"inter:opening", "reward:failedToShow"}));
    EXPECT_TRUE(ads_.InterstitialOnScreen().has_value());
}

TEST_F(SimulatedAdNetworkTest, DestroyedAdFiresNothingAndItsIdIsHarmless) {
    const BannerId banner = Banner();
    const InterstitialId inter = Interstitial();
    const AdRequest request = AdRequest::Builder().Build();
    ads_.LoadAd(banner, request);
    ads_.LoadAd(inter, request);
    ads_.Destroy(banner);
    ads_.Destroy(inter);
    ads_.Update(5.0f);
    EXPECT_TRUE(log_.empty());

    // The new ads take the freed slots; the old ids must not reach them.
    const BannerId newBanner = Loaded(Banner("new"));
    const InterstitialId newInter = Loaded(Interstitial("newInter"));
    // Makes sure the slot really is reused, or the calls below would prove nothing. The old id has
    // the same slot as the new one and must still be told apart from it.
    ASSERT_EQ(newBanner.slot, banner.slot);
    ads_.Hide(banner);
    ads_.Destroy(banner);
    ads_.Show(inter);
    ads_.Destroy(inter);
    ads_.LoadAd(inter, request);
    EXPECT_FALSE(ads_.IsLoaded(inter));
    EXPECT_TRUE(ads_.VisibleBanner().has_value());
    EXPECT_TRUE(ads_.IsLoaded(newInter));
    EXPECT_TRUE(log_.empty());
    // Two requests came before the ads were destroyed and two from the Loaded calls. The LoadAd on
    // the old id just above is not recorded.
    EXPECT_EQ(ads_.Requests().size(), 4U) << "requests on destroyed ads are never made";
}

TEST_F(SimulatedAdNetworkTest, DestroyingTheInterstitialOnScreenTakesItOffSilently) {
    const InterstitialId inter = Loaded(Interstitial());
    ads_.Show(inter);
    // The handlers go with the ad, so no closed event follows, and a later CloseInterstitial finds
    // nothing to close.
    ads_.Destroy(inter);
    ads_.Update(5.0f);
    EXPECT_FALSE(ads_.InterstitialOnScreen().has_value());
    EXPECT_FALSE(ads_.CloseInterstitial());
    EXPECT_EQ(log_, Log{"inter:opening"});
    ads_.Show(Loaded(Rewarded()));
    EXPECT_TRUE(ads_.RewardedOnScreen().has_value()) << "the screen is free again";
}

TEST_F(SimulatedAdNetworkTest, BannerShowsOnceLoadedUnlessHidden) {
    const BannerId banner = Banner();
    EXPECT_FALSE(ads_.VisibleBanner().has_value());
    Loaded(banner);
    EXPECT_EQ(ads_.VisibleBanner(), (AdSize{411, 64}));
    ads_.Hide(banner);
    // Hiding does not unload the banner: the Show below brings it back without another request.
    EXPECT_FALSE(ads_.VisibleBanner().has_value());
    ads_.Show(banner);
    EXPECT_TRUE(ads_.VisibleBanner().has_value());
}

TEST_F(SimulatedAdNetworkTest, BannerTappedOpensLeavesAndClosesUntilAHandlerDestroysIt) {
    const BannerId banner = Loaded(Banner());
    ads_.ClickBanner();
    EXPECT_EQ(log_, (Log{"banner:opening", "banner:leaving", "banner:closed"}));

    // Like the game's closed handler, which replaces the banner it belongs to.
    log_.clear();
    ads_.Destroy(banner);
    // Captured by reference, so the handler destroys the banner whose event is being fired and
    // puts the id of its replacement here.
    BannerId current;
    current = ads_.CreateBanner("unit", AdSize{320, 50}, AdPosition::Top,
                                BannerEvents{.OnAdOpening =
                                                 [this, &current] {
                                                     log_.push_back("opening");
                                                     ads_.Destroy(current);
                                                     current = Banner("replacement");
                                                 },
                                             .OnAdClosed = Note("closed"),
                                             .OnAdLeavingApplication = Note("leaving")});
    Loaded(current);
    ads_.ClickBanner();
    // A full tap would go on to leaving and closed. The banner is gone after its first handler, so
    // the rest is dropped, and nothing fires on the replacement either.
    EXPECT_EQ(log_, Log{"opening"});
}

TEST_F(SimulatedAdNetworkTest, RecordsEveryRequestWithItsExtras) {
    ads_.LoadAd(Banner(), AdRequest::Builder().AddExtra("npa", "1").Build());
    ads_.LoadAd(Rewarded(), AdRequest::Builder().Build());
    // No Update has run, so a request is recorded when LoadAd is called and not when it is
    // answered.
    const auto& requests = ads_.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].format, AdFormat::Banner);
    EXPECT_EQ(requests[0].unitId, "unit-banner");
    EXPECT_EQ(requests[0].request.Extras(), (std::map<std::string, std::string>{{"npa", "1"}}));
    EXPECT_STREQ(AdFormatName(requests[1].format), "rewarded");
    EXPECT_TRUE(requests[1].request.Extras().empty());
}

TEST(SimulatedAdNetworkSizeTest, AdaptiveBannerKeepsTheStandardProportionsWithinLimits) {
    const SimulatedAdNetwork ads;
    struct Case {
        int width;
        AdSize expected;
    };
    // The height follows 50 for a width of 320: 411 gives 64.2, so 64. It is held between 50 and
    // 90, so 200 is raised from 31.25 to 50 and 800 is cut from 125 to 90. A width of 0 gives an
    // empty size, not the minimum height.
    for (const Case& c : {Case{411, {411, 64}}, Case{320, {320, 50}}, Case{200, {200, 50}}, Case{800, {800, 90}},
                          Case{0, {0, 0}}}) {
        EXPECT_EQ(ads.PortraitAnchoredAdaptiveBannerSize(c.width), c.expected) << "width " << c.width;
    }
}

}  // namespace
}  // namespace pt
