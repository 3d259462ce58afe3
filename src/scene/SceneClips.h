#pragma once
// The scene's animation clips: their lengths, keys and the moments their events fire.
#include <string>

#include "platform/Math.h"
#include "platform/anim/AnimationClip.h"

namespace pt::clips {

// The splash: the emblem lands with a whoosh, the fight music starts as the logo holds,
// then the splash fades and hands over to the stage title.
struct SplashTimes {
    float whoosh = 0.25f;
    float music = 1.9f;
    float fadeStart = 2.3f;
    float handOver = 2.8f;
};
constexpr SplashTimes kSplash{};
AnimationClip Splash();

// "STAGE 12" swoops in, holds, and hides itself.
AnimationClip PreBattleTitle();

// A panel child slides from one anchored position to another.
AnimationClip SlideIn(std::string name, std::string path, Vec2 from, Vec2 to, float length);

// An endless turn about z, one round every `period` seconds.
AnimationClip Spin(std::string name, float period);

// A hit ring fades while it grows for `growth` seconds, then hides itself.
AnimationClip HitRing(float growth);

// A gentle endless pulse of the object's scale.
AnimationClip Pulse(std::string name, float period, float peakScale);

}  // namespace pt::clips
