#pragma once
// An animation clip as data: keyframed tracks on the animated object or its children,
// and events that call named operations at given times. Clips are written in scene/
// (see ClipBuilder) and played by an Animator.
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace pt {

// What a track drives, on the object its path names.
enum class AnimProperty {
    LocalPosition,     // x, y, z
    LocalEulerZ,       // degrees about z; the x and y angles are kept
    LocalEuler,        // x, y, z degrees
    LocalScale,        // x, y, z
    AnchoredPosition,  // x, y of the RectTransform
    SizeDelta,         // x, y of the RectTransform
    Color,             // r, g, b, a of the Image, Text or SpriteRenderer
    Alpha,             // a only, so code can choose the colour and a clip fade it
    Active,            // shown (1) or hidden (0), held from key to key
    FillAmount,        // of the Image
};

// How a value goes from one key to the next.
enum class Ease {
    Linear,
    Smooth,  // eases in and out: no jump in speed at either key
};

struct Keyframe {
    float time = 0.0f;
    glm::vec4 value{0.0f};  // as many components as the property has, the rest 0
    Ease ease = Ease::Linear;
};

struct Track {
    // "" for the animated object itself, else a path of child names: "Panel/Title".
    std::string path;
    AnimProperty property = AnimProperty::LocalPosition;
    std::vector<Keyframe> keys;  // in time order

    // The value at `time`: the first key's before it, the last key's after it.
    glm::vec4 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string operation;  // called on the first component of the animator's object that has it
    std::optional<int> arg;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;  // the animator keeps them in time order
};

}  // namespace pt
