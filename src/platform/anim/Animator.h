#pragma once
// Plays named clips on its object and its children, and fires their events.
//
// Time. The animator advances in the animation step of the frame by scaled time × speed.
// A clip's events fire in time order, each once per pass: an event at 0 fires on the
// first advance after Play, one at the very end of a non-looping clip fires as it ends,
// and a looping clip fires its events again on every loop, however large the step.
// The pose is written before the events of the same advance fire, so a handler sees
// (and may override) the clip's values. A non-looping clip holds its last pose.
//
// Handlers may restart or change the clip (Play), disable the animator or hide its
// object: the advance stops there, fires nothing more and touches nothing of the old
// clip. A restarted clip takes its first pose at once; its time runs from the next
// advance.
//
// Enabling. While the animator is disabled or its object hidden nothing moves. Each time
// it starts acting again it plays, from the start (its first pose at once), the clip last
// asked for while it was off, else its defaultState; with neither it stays still. Play
// while it acts restarts at once.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/AnimationClip.h"

namespace pt {

class Animator final : public Component {
public:
    std::string_view TypeName() const override { return "Animator"; }
    void Reflect(FieldVisitor& v) override;

    // A clip of the same name is replaced (and stopped, if it was playing).
    void AddClip(AnimationClip clip);
    bool HasClip(std::string_view state) const;

    float speed = 1.0f;  // 0 pauses; below 0 counts as 0
    // Played from the start whenever the animator starts acting (a ring's spin).
    std::string defaultState;

    // Restarts the named clip from 0 (an unknown name changes nothing).
    void Play(std::string_view state);
    std::string_view currentState() const { return current_ != nullptr ? std::string_view(current_->name) : std::string_view(); }
    // Passes made through the current clip: 0.5 halfway through the first, 2.25 a
    // quarter into the third loop, 1 once a non-looping clip has ended.
    float normalizedTime() const;
    bool isPlaying() const { return playing_; }

    // Event operations of the clips that no component of this object has, or whose
    // argument does not fit the operation ("Name(3)", "Name()"), for checks of the scene:
    // such an event would do nothing.
    std::vector<std::string> UnansweredEvents() const;

    void OnEnable() override;
    void OnDisable() override;
    void AnimationTick(float scaledDeltaTime) override;

private:
    // A stretch of clip time whose events fire in one advance.
    struct Window {
        float from;
        float to;
        bool includesFrom;  // the start of a pass
    };

    void Begin(const AnimationClip& clip);
    GameObject* Resolve(std::string_view path) const;
    // False when something (a hook reached by a change of activity) restarted or
    // stopped the animator.
    bool ApplyPose(float time);
    Component* ReceiverOf(std::string_view operation) const;

    std::map<std::string, AnimationClip, std::less<>> clips_;
    const AnimationClip* current_ = nullptr;
    std::vector<GameObject*> targets_;  // one per track of the current clip
    float time_ = 0.0f;                  // within the current pass
    int passes_ = 0;                     // passes completed
    bool playing_ = false;
    bool atPassStart_ = false;  // the current pass's events at time 0 have not fired yet
    std::string pending_;      // asked for while not acting
    std::vector<Window> windows_;  // scratch of one advance
    // Changes whenever the clip is restarted, replaced or stopped: an advance that
    // finds it changed after a call out stops.
    uint64_t generation_ = 0;
};

}  // namespace pt
