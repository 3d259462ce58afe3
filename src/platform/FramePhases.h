#pragma once
// The frame hooks a component class overrides. Most components (buttons, images, texts,
// managers driven by sequences) override none of Update, FixedUpdate, AnimationTick and
// LateUpdate: the frame loop visits only those that do, and so skips the rest without
// touching them.
#include <cstdint>
#include <type_traits>

namespace pt {

class Component;

enum FramePhase : std::uint8_t {
    kUpdatePhase = 1u << 0,
    kFixedUpdatePhase = 1u << 1,
    kAnimationPhase = 1u << 2,
    kLateUpdatePhase = 1u << 3,
};

// A hook named through T is the base's own exactly when no class between Component and
// T overrides it.
template <class T>
constexpr std::uint8_t FramePhasesOf() {
    std::uint8_t phases = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) phases |= kUpdatePhase;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) phases |= kFixedUpdatePhase;
    if constexpr (!std::is_same_v<decltype(&T::AnimationTick), void (Component::*)(float)>) phases |= kAnimationPhase;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) phases |= kLateUpdatePhase;
    return phases;
}

}  // namespace pt
