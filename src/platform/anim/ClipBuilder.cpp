/*
 * Turns short key lists into the tracks of an AnimationClip. Each typed method picks a property
 * and a converter and hands its keys to one shared template, which widens every value to a vec4
 * and appends the track. Tracks and events are stored in the order of the calls, and nothing is
 * sorted or checked here.
 */
#include "platform/anim/ClipBuilder.h"

#include <utility>

namespace pt {

namespace {
// These converters fill the vec4 from x on, the layout in which the Animator reads each property
// back.
glm::vec4 FromVec3(Vec3 v) { return {v, 0.0f}; }
glm::vec4 FromVec2(Vec2 v) { return {v, 0.0f, 0.0f}; }
glm::vec4 FromFloat(float f) { return {f, 0.0f, 0.0f, 0.0f}; }
glm::vec4 FromColor(Color c) { return {c.r, c.g, c.b, c.a}; }
// 1 and 0 lie on either side of the 0.5 above which the Animator shows an object.
glm::vec4 FromBool(bool b) { return {b ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f}; }
}  // namespace

ClipBuilder::ClipBuilder(std::string name, float length, bool loop) {
    clip_.name = std::move(name);
    clip_.length = length;
    clip_.loop = loop;
}

// Gives the one ease to every key. An Alpha key {0.4f, 1.0f} becomes time 0.4 with value (1, 0, 0,
// 0). Keys may come in any order, since Animator::AddClip sorts them.
template <class T, class ToVec4>
ClipBuilder& ClipBuilder::Keys(std::string path, AnimProperty property, std::initializer_list<Key<T>> keys, Ease ease,
                               ToVec4 toVec4) {
    Track track{std::move(path), property, {}};
    for (const Key<T>& k : keys) track.keys.push_back({k.time, toVec4(k.value), ease});
    return Add(std::move(track));
}

ClipBuilder& ClipBuilder::Position(std::string path, std::initializer_list<Key<Vec3>> keys, Ease ease) {
    return Keys(std::move(path), AnimProperty::LocalPosition, keys, ease, FromVec3);
}
ClipBuilder& ClipBuilder::EulerZ(std::string path, std::initializer_list<Key<float>> keys, Ease ease) {
    return Keys(std::move(path), AnimProperty::LocalEulerZ, keys, ease, FromFloat);
}
ClipBuilder& ClipBuilder::Euler(std::string path, std::initializer_list<Key<Vec3>> keys, Ease ease) {
    return Keys(std::move(path), AnimProperty::LocalEuler, keys, ease, FromVec3);
}
ClipBuilder& ClipBuilder::Scale(std::string path, std::initializer_list<Key<Vec3>> keys, Ease ease) {
    return Keys(std::move(path), AnimProperty::LocalScale, keys, ease, FromVec3);
}
ClipBuilder& ClipBuilder::Anchored(std::string path, std::initializer_list<Key<Vec2>> keys, Ease ease) {
    return Keys(std::move(path), AnimProperty::AnchoredPosition, keys, ease, FromVec2);
}
ClipBuilder& ClipBuilder::SizeDelta(std::string path, std::initializer_list<Key<Vec2>> keys, Ease ease) {
    return Keys(std::move(path), AnimProperty::SizeDelta, keys, ease, FromVec2);
}
ClipBuilder& ClipBuilder::Tint(std::string path, std::initializer_list<Key<Color>> keys, Ease ease) {
    return Keys(std::move(path), AnimProperty::Color, keys, ease, FromColor);
}
ClipBuilder& ClipBuilder::Alpha(std::string path, std::initializer_list<Key<float>> keys, Ease ease) {
    return Keys(std::move(path), AnimProperty::Alpha, keys, ease, FromFloat);
}
ClipBuilder& ClipBuilder::Active(std::string path, std::initializer_list<Key<bool>> keys) {
    // The ease has no effect: Track::Sample returns the earlier key's value for Active before it
    // looks at eases.
    return Keys(std::move(path), AnimProperty::Active, keys, Ease::Linear, FromBool);
}
ClipBuilder& ClipBuilder::Fill(std::string path, std::initializer_list<Key<float>> keys, Ease ease) {
    return Keys(std::move(path), AnimProperty::FillAmount, keys, ease, FromFloat);
}

// Tracks are not merged. When two drive the same property of the same object, the Animator applies
// them in this order and the later one wins.
ClipBuilder& ClipBuilder::Add(Track track) {
    clip_.tracks.push_back(std::move(track));
    return *this;
}

// Events may be added in any order; those with equal times fire in the order they were added.
ClipBuilder& ClipBuilder::Event(float time, std::string operation, std::optional<int> arg) {
    clip_.events.push_back({time, std::move(operation), arg});
    return *this;
}

}  // namespace pt
