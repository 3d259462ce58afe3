/*
 * Turns the timing tables of the header into keyframed clips for the shows that close a battle.
 * Each function only returns a finished clip, and the scene builder attaches it to an animator. An
 * empty path is the animated object itself and other paths are its children by name, so they must
 * match the names given in ClosingScene.cpp. Events carry a method name as text and are what moves
 * the flow from one show to the next.
 */
#include "scene/ClosingClips.h"

#include <cmath>
#include <string>

#include "platform/anim/ClipBuilder.h"

namespace pt::clips {

// The banner overshoots to 1.15 at 0.21 s and settles at 1 by 0.3 s, then shrinks while its words
// fade.
AnimationClip PraiseBanner() {
    const PraiseBannerTimes& t = kPraiseBanner;
    ClipBuilder clip("PraiseBanner", t.handOver);
    clip.Scale("", {{0.0f, {0.2f, 0.2f, 1}}, {t.popped * 0.7f, {1.15f, 1.15f, 1}}, {t.popped, {1, 1, 1}}, {t.holdEnd, {1, 1, 1}},
                    {t.handOver, {0.7f, 0.7f, 1}}},
               Ease::Smooth);
    // The three words land one after the other.
    for (int i = 0; i < 3; ++i) {
        const std::string frame = "Frame" + std::to_string(i);
        // Each word grows during the 0.12 s before it lands: the first lands at 0.3 s, the second
        // at 0.42 and the third at 0.54. The scale goes on the frame and the fade on its label.
        const float landed = t.popped + 0.12f * static_cast<float>(i);
        clip.Scale(frame, {{0.0f, {0, 0, 1}}, {landed - 0.12f, {0, 0, 1}}, {landed, {1, 1, 1}}}, Ease::Smooth);
        clip.Alpha(frame + "/Label", {{0.0f, 1.0f}, {t.holdEnd, 1.0f}, {t.handOver, 0.0f}});
    }
    // The enemy is parked at 1.75 s, just before the hand-over at 1.8 s; keep that order when
    // changing the times.
    return clip.Event(t.parkEnemy, "TurnOffAnimAndResetState").Event(t.handOver, "TurnOffJibunGOPostBattleTexts").Build();
}

// The title shrinks from 2.2 to slightly under full size at 0.3 s, then settles at 1 by 0.45 s.
// The fades address the two words because the text sits on them, not on the title object.
AnimationClip StageCompleteTitle() {
    const StageCompleteTimes& t = kStageComplete;
    return ClipBuilder("StageCompleteTitle", t.handOver)
            .Scale("", {{0.0f, {2.2f, 2.2f, 1}}, {0.3f, {0.94f, 0.94f, 1}}, {0.45f, {1, 1, 1}}, {t.holdEnd, {1, 1, 1}},
                        {t.handOver, {1.1f, 1.1f, 1}}},
                   Ease::Smooth)
            .Alpha("StageWord", {{0.0f, 0.0f}, {0.25f, 1.0f}, {t.holdEnd, 1.0f}, {t.handOver, 0.0f}})
            .Alpha("CompleteWord", {{0.0f, 0.0f}, {0.25f, 1.0f}, {t.holdEnd, 1.0f}, {t.handOver, 0.0f}})
            .Event(t.swoosh, "TurnOnPostBattleSwooshSound")
            .Event(t.handOver, "TurnOffJibunStageCompleteGO")
            .Build();
}

AnimationClip EnemyRocket(Vec2 from, Vec2 to) {
    const RocketTimes& t = kRocket;
    const Vec3 start{from.x, from.y, 0.0f};
    // The rocket waits 0.35 below its start from 0.4 s to 1.5 s, which is when the trembling
    // plays.
    const Vec3 hang{from.x, from.y - 0.35f, 0.0f};
    const Vec3 strike{to.x, to.y, 0.0f};
    // Only the child "Rocket" is moved and hidden. The animated parent stays on after the impact
    // at 3 s, so the blast events up to 4 s can still fire.
    return ClipBuilder("EnemyRocket", t.finish)
            .Active("Rocket", {{0.0f, true}, {t.impact, false}})
            .Position("Rocket", {{0.0f, start}, {t.dropped, hang}, {t.dive, hang}, {t.impact, strike}}, Ease::Smooth)
            .Scale("Rocket", {{0.0f, {0.2f, 0.2f, 1}}, {t.dropped, {1, 1, 1}}})
            // It trembles while the engine builds up, then dives straight.
            .EulerZ("Rocket", {{t.dropped, 180.0f}, {0.7f, 186.0f}, {0.9f, 174.0f}, {1.1f, 185.0f}, {1.3f, 176.0f}, {t.dive, 180.0f}})
            .Event(t.ignition, "TurnOnPreFailedDeathSound")
            .Event(t.impact, "NukeOne")
            .Event(t.blastSound, "TurnOnPostFailedDeathSound")
            .Event(t.heroDestroyed, "DestroyPlayah")
            .Event(t.secondBlast, "NukeSubsequent1")
            .Event(t.thirdBlast, "NukeSubsequent")
            .Event(t.fourthBlast, "NukeSubsequent2")
            .Event(t.fifthBlast, "NukeSubsequent3")
            .Event(t.finish, "FinishCamShake")
            .Build();
}

AnimationClip FreeGiftCoinBurst(float radius) {
    constexpr float kOut = 0.55f;
    constexpr float kTwoPi = 6.2831853f;
    ClipBuilder clip("FreeGiftCoinBurst", kGiftBurstLength);
    for (int i = 0; i < kGiftBurstCoins; ++i) {
        // Spreads the coins evenly over a full circle. With eight coins, coin 1 flies at 45
        // degrees, which for a radius of 260 ends near (184, 184).
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(kGiftBurstCoins);
        const Vec2 out{radius * std::cos(angle), radius * std::sin(angle)};
        const std::string coin = "Coin" + std::to_string(i);
        clip.Anchored(coin, {{0.0f, {0.0f, 0.0f}}, {kOut, out}}, Ease::Smooth);
        clip.Scale(coin, {{0.0f, {0.3f, 0.3f, 1}}, {kOut, {1.2f, 1.2f, 1}}, {kGiftBurstLength, {0.8f, 0.8f, 1}}});
        clip.Alpha(coin, {{0.0f, 1.0f}, {kOut, 1.0f}, {kGiftBurstLength, 0.0f}});
    }
    return clip.Event(kGiftBurstLength, "FinishFreeGiftCoinBurstEffect").Build();
}

AnimationClip AdditionalCoinCount() {
    const AdditionalCoinTimes& t = kAdditionalCoin;
    // Fully visible from 0.3 s, when the counting starts, to 1.1 s. The end must stay more than
    // 0.3 s after the start of the count, or the alpha keys fall out of order.
    return ClipBuilder("AdditionalCoinCount", t.end)
            .Anchored("", {{0.0f, {0.0f, -40.0f}}, {t.countStart, {0.0f, 60.0f}}, {t.end, {0.0f, 120.0f}}}, Ease::Smooth)
            .Alpha("", {{0.0f, 0.0f}, {t.countStart, 1.0f}, {t.end - 0.3f, 1.0f}, {t.end, 0.0f}})
            .Event(t.countStart, "AddingCoinEffectCO")
            .Event(t.end, "TurnOffAdditionalCoinAmt")
            .Build();
}

}  // namespace pt::clips
