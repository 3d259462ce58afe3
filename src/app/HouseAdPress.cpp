/*
 * Maps a press on a house ad to at most one call on the ad network and tells whether the ad took
 * it. The point form hit-tests the layout as the ads stand at that moment, then goes through the
 * same switch.
 */
#include "app/HouseAdPress.h"

#include "platform/SimulatedAdNetwork.h"

namespace pt {

bool PressHouseAd(SimulatedAdNetwork& ads, AdTarget target) {
    switch (target) {
        case AdTarget::None:
            return false;
        case AdTarget::Banner:
            ads.ClickBanner();
            return true;
        case AdTarget::InterstitialBody:
            ads.ClickInterstitial();
            return true;
        case AdTarget::InterstitialClose:
            ads.CloseInterstitial();
            return true;
        case AdTarget::RewardedClose:
            ads.CloseRewarded();
            return true;
        case AdTarget::RewardedBody:
            return true;  // the video plays on
    }
    // Only a value outside the listed targets gets here, and it counts as no ad.
    return false;
}

bool PressHouseAdAt(SimulatedAdNetwork& ads, Vec2 canvas) {
    return PressHouseAd(ads, AdOverlay::Hit(AdOverlay::LayoutOf(ads), canvas));
}

}  // namespace pt
