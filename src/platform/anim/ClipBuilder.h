/*
 * Gathers tracks and events in one clip through chained calls, each returning the same builder.
 * Paths and operation names are plain text here and are looked up only once an Animator plays the
 * clip.
 */
#pragma once
// Terse clip writing for scene/:
//
//   AnimationClip show = ClipBuilder("Show", 0.4f)
//       .Scale("", {{0.0f, {0, 0, 1}}, {0.4f, {1, 1, 1}}}, Ease::Smooth)
//       .Alpha("Panel/Title", {{0.0f, 0.0f}, {0.4f, 1.0f}})
//       .Event(0.4f, "OnShown")
//       .Build();
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/anim/AnimationClip.h"

namespace pt {

// An aggregate, so {0.4f, {1, 1, 1}} in a key list needs no constructor. It has no ease because
// one ease covers the whole list.
template <class T>
struct Key {
    float time;
    T value;
};

class ClipBuilder {
public:
    ClipBuilder(std::string name, float length, bool loop = false);

    ClipBuilder& Position(std::string path, std::initializer_list<Key<Vec3>> keys, Ease ease = Ease::Linear);
    ClipBuilder& EulerZ(std::string path, std::initializer_list<Key<float>> keys, Ease ease = Ease::Linear);
    ClipBuilder& Euler(std::string path, std::initializer_list<Key<Vec3>> keys, Ease ease = Ease::Linear);
    ClipBuilder& Scale(std::string path, std::initializer_list<Key<Vec3>> keys, Ease ease = Ease::Linear);
    ClipBuilder& Anchored(std::string path, std::initializer_list<Key<Vec2>> keys, Ease ease = Ease::Linear);
    ClipBuilder& SizeDelta(std::string path, std::initializer_list<Key<Vec2>> keys, Ease ease = Ease::Linear);
    // Writes alpha along with the colour, so an Alpha track for the same object takes effect only
    // if added after this one.
    ClipBuilder& Tint(std::string path, std::initializer_list<Key<Color>> keys, Ease ease = Ease::Linear);
    ClipBuilder& Alpha(std::string path, std::initializer_list<Key<float>> keys, Ease ease = Ease::Linear);
    ClipBuilder& Active(std::string path, std::initializer_list<Key<bool>> keys);
    ClipBuilder& Fill(std::string path, std::initializer_list<Key<float>> keys, Ease ease = Ease::Linear);
    // A track written out in full (keys with eases of their own).
    ClipBuilder& Add(Track track);
    ClipBuilder& Event(float time, std::string operation, std::optional<int> arg = std::nullopt);

    // Returns a copy, so the builder can be extended further without changing clips already built.
    AnimationClip Build() const { return clip_; }

private:
    template <class T, class ToVec4>
    ClipBuilder& Keys(std::string path, AnimProperty property, std::initializer_list<Key<T>> keys, Ease ease, ToVec4 toVec4);

    AnimationClip clip_;
};

}  // namespace pt
