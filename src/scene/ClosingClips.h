#pragma once
// The clips of a battle's closing shows, and the moments their events fire.
#include "platform/Math.h"
#include "platform/anim/AnimationClip.h"

namespace pt::clips {

// The praise banner of a won battle pops in over the falling coins, holds, parks the
// enemy's body out of sight and hands over to the stage-complete title.
struct PraiseBannerTimes {
    float popped = 0.3f;
    float holdEnd = 1.5f;
    float parkEnemy = 1.75f;
    float handOver = 1.8f;
};
constexpr PraiseBannerTimes kPraiseBanner{};
AnimationClip PraiseBanner();

// "STAGE COMPLETE!" swooshes in and, as it ends, the post-battle screen takes over.
struct StageCompleteTimes {
    float swoosh = 0.05f;
    float holdEnd = 1.3f;
    float handOver = 1.6f;
};
constexpr StageCompleteTimes kStageComplete{};
AnimationClip StageCompleteTitle();

// The enemy's rocket: it drops out of the enemy with the ignition's roar, dives on the
// planet and strikes it when the failure camera shake jolts (3 s after it is shown), in
// a chain of blasts that raise smoke at three places and blow the hero apart; when the
// shake has died down the enemy's retreat begins.
struct RocketTimes {
    float ignition = 0.0f;
    float dropped = 0.4f;
    float dive = 1.5f;
    float impact = 3.0f;
    float blastSound = 3.02f;
    float heroDestroyed = 3.05f;
    float secondBlast = 3.15f;
    float thirdBlast = 3.3f;
    float fourthBlast = 3.45f;
    float fifthBlast = 3.6f;
    float finish = 4.0f;
};
constexpr RocketTimes kRocket{};
// `from`: where the rocket leaves the enemy; `to`: where it strikes the planet.
AnimationClip EnemyRocket(Vec2 from, Vec2 to);

// The free gift bursts into coins that fly out from its box; as they fade the normal
// post-battle panel comes back.
constexpr int kGiftBurstCoins = 8;
constexpr float kGiftBurstLength = 1.0f;
AnimationClip FreeGiftCoinBurst(float radius);

// "+1000" rises over the coin and the collect button counts the gift in.
struct AdditionalCoinTimes {
    float countStart = 0.3f;
    float end = 1.4f;
};
constexpr AdditionalCoinTimes kAdditionalCoin{};
AnimationClip AdditionalCoinCount();

}  // namespace pt::clips
