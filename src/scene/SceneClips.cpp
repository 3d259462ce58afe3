/*
 * Builds animation clips as chains of keys and timed events on a ClipBuilder, and returns the
 * finished clip by value. A track finds its target by path, and an empty path is used for the
 * animated object itself. Events carry handler names as plain strings, so renaming a handler means
 * changing its name here too.
 */
#include "scene/SceneClips.h"

#include "platform/anim/ClipBuilder.h"

namespace pt::clips {

AnimationClip Splash() {
    const SplashTimes& t = kSplash;
    return ClipBuilder("Splash", t.handOver)
        .Scale("Logo", {{0.0f, {0.2f, 0.2f, 1}}, {t.whoosh, {1.08f, 1.08f, 1}}, {t.whoosh + 0.2f, {1, 1, 1}}}, Ease::Smooth)
        .Alpha("Logo/Emblem", {{0.0f, 0.0f}, {t.whoosh, 1.0f}, {t.fadeStart, 1.0f}, {t.handOver, 0.0f}})
        .Alpha("Logo/Name", {{0.0f, 0.0f}, {t.whoosh + 0.2f, 0.0f}, {t.whoosh + 0.5f, 1.0f}, {t.fadeStart, 1.0f}, {t.handOver, 0.0f}})
        .Alpha("PreparingBattle", {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.3f, 1.0f}, {t.fadeStart, 1.0f}, {t.handOver, 0.0f}})
        .Alpha("Backdrop", {{0.0f, 0.3f}, {t.fadeStart, 0.3f}, {t.handOver, 0.0f}})
        .Event(t.whoosh, "logoFooshSound")
        .Event(t.music, "PreBattlePrepareMusic")
        .Event(t.handOver, "TurnOffSplashScreen")
        .Build();
}

// The hiding event falls at kLength, exactly when both words reach alpha 0, so no visible text is
// cut off.
AnimationClip PreBattleTitle() {
    constexpr float kLength = 1.6f;
    constexpr float kHoldEnd = 1.2f;
    return ClipBuilder("PreBattleTitle", kLength)
        .Scale("", {{0.0f, {2.4f, 2.4f, 1}}, {0.35f, {0.92f, 0.92f, 1}}, {0.5f, {1, 1, 1}}, {kHoldEnd, {1, 1, 1}}, {kLength, {0.6f, 0.6f, 1}}},
               Ease::Smooth)
        .Alpha("StageWord", {{0.0f, 0.0f}, {0.3f, 1.0f}, {kHoldEnd, 1.0f}, {kLength, 0.0f}})
        .Alpha("StageNumber", {{0.0f, 0.0f}, {0.3f, 1.0f}, {kHoldEnd, 1.0f}, {kLength, 0.0f}})
        .Event(0.0f, "PlaySwooshSound")
        .Event(kLength, "TurnOffJibunGO")
        .Build();
}

AnimationClip SlideIn(std::string name, std::string path, Vec2 from, Vec2 to, float length) {
    return ClipBuilder(std::move(name), length).Anchored(std::move(path), {{0.0f, from}, {length, to}}, Ease::Smooth).Build();
}

// A turn of -360 ends in the pose it began with, so the loop restarts without a jump.
AnimationClip Spin(std::string name, float period) {
    return ClipBuilder(std::move(name), period, true).EulerZ("", {{0.0f, 0.0f}, {period, -360.0f}}).Build();
}

// Only the fade is keyed here; growth sets its duration, not a scale.
AnimationClip HitRing(float growth) {
    return ClipBuilder("HitRing", growth).Alpha("", {{0.0f, 1.0f}, {growth, 0.0f}}, Ease::Smooth).Event(growth, "TurnOffJibunGODesu").Build();
}

// The first and last keys are equal, so the loop has no seam; a period of 2 peaks at 1 s.
AnimationClip Pulse(std::string name, float period, float peakScale) {
    return ClipBuilder(std::move(name), period, true)
        .Scale("", {{0.0f, {1, 1, 1}}, {period * 0.5f, {peakScale, peakScale, 1}}, {period, {1, 1, 1}}}, Ease::Smooth)
        .Build();
}

}  // namespace pt::clips
