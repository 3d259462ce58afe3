#pragma once
// A finger going down on the simulated network's house ads, as the renderer draws them:
// the close button closes, the banner and the interstitial's body open the advertiser,
// the rewarded video's body does nothing. A full-screen ad takes every press.
#include "platform/Math.h"
#include "render/AdOverlay.h"

namespace pt {

class SimulatedAdNetwork;

// Passes the press to the network; false when it is not on a house ad (the game gets it).
bool PressHouseAd(SimulatedAdNetwork& ads, AdTarget target);
// The same for a press at a canvas point.
bool PressHouseAdAt(SimulatedAdNetwork& ads, Vec2 canvas);

}  // namespace pt
