#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace pt {

glm::vec4 Track::Sample(float time) const {
    if (keys.empty()) return glm::vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The last key at or before `time`, and the one after it.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (property == AnimProperty::Active) return a.value;
    float u = (time - a.time) / (b.time - a.time);
    if (a.ease == Ease::Smooth) u = u * u * (3.0f - 2.0f * u);
    return a.value + (b.value - a.value) * u;
}

}  // namespace pt
