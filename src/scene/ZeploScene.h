#pragma once
// The Zeplo car that now and then flies across a battle with a reward for a rewarded
// video, and the panel that offers it when the car is tapped.
#include "platform/anim/AnimationClip.h"

namespace pt {

class World;
struct SceneRefs;

namespace clips {
// The car crosses the battle from the left, turns round at the right and flies back out.
struct ZeploCarTimes {
    float turn = 7.0f;
    float end = 14.0f;
};
constexpr ZeploCarTimes kZeploCar{};
AnimationClip ZeploCarFly();
}  // namespace clips

void BuildZeploScene(World& world, SceneRefs& refs);

}  // namespace pt
