/*
 * Keeps clips by name and drives one of them at a time over the frames. Starting a clip looks up
 * each track's object once, into a list parallel to the clip's tracks. An advance cuts the elapsed
 * time into windows of clip time, writes the pose for the final time, then walks the windows to
 * fire events. Hooks and handlers called on the way may come back into the animator, so
 * restarting, disabling or replacing the current clip raises a generation counter, which the pose
 * and event loops compare after calling out. Clips must be added before they are asked for.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/Assert.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace pt {

namespace {
constexpr float kShownAbove = 0.5f;  // an Active key of 1 shows, 0 hides

Color ToColor(const glm::vec4& v) { return {v.r, v.g, v.b, v.a}; }

// The colour an Image, a Text or a SpriteRenderer is drawn with.
Color* ColorOf(GameObject& o) {
    // The Graphic is tried first, so on an object with both it is the one tinted.
    if (auto* g = o.Get<Graphic>()) return &g->color;
    if (auto* s = o.Get<SpriteRenderer>()) return &s->color;
    return nullptr;
}

// A property whose component the object lacks is skipped silently, and components of `v` beyond
// those the property has are ignored.
void Apply(GameObject& o, AnimProperty property, const glm::vec4& v) {
    Transform& t = o.transform;
    switch (property) {
        case AnimProperty::LocalPosition: t.localPosition = Vec3(v); break;
        case AnimProperty::LocalEulerZ: {
            Vec3 e = t.localEulerAngles();
            e.z = v.x;
            t.SetLocalEulerAngles(e);
            break;
        }
        case AnimProperty::LocalEuler: t.SetLocalEulerAngles(Vec3(v)); break;
        case AnimProperty::LocalScale: t.localScale = Vec3(v); break;
        case AnimProperty::AnchoredPosition:
            if (RectTransform* r = o.rect()) r->anchoredPosition = Vec2(v);
            break;
        case AnimProperty::SizeDelta:
            if (RectTransform* r = o.rect()) r->sizeDelta = Vec2(v);
            break;
        case AnimProperty::Color:
            if (Color* c = ColorOf(o)) *c = ToColor(v);
            break;
        case AnimProperty::Alpha:
            if (Color* c = ColorOf(o)) c->a = v.x;
            break;
        case AnimProperty::Active: o.SetActive(v.x > kShownAbove); break;
        case AnimProperty::FillAmount:
            if (auto* image = o.Get<Image>()) image->fillAmount = v.x;
            break;
    }
}
}  // namespace

void Animator::Reflect(FieldVisitor& v) {
    v.Field("speed", speed);
    v.Text("currentState", [this] { return std::string(currentState()); });
}

void Animator::AddClip(AnimationClip clip) {
    const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Event firing stops at the first event past its window and Track::Sample searches the keys by
    // halves, so both need time order. The stable sort keeps entries with equal times as they were
    // written.
    std::stable_sort(clip.events.begin(), clip.events.end(), byTime);
    for (Track& track : clip.tracks) std::stable_sort(track.keys.begin(), track.keys.end(), byTime);
    const auto it = clips_.find(clip.name);
    if (it == clips_.end()) {
        std::string name = clip.name;
        clips_.emplace(std::move(name), std::move(clip));
        return;
    }
    // current_ points at this map entry and targets_ matches its tracks, so neither may outlive
    // the old contents. Adding clips under other names leaves current_ valid, because map entries
    // do not move.
    if (current_ == &it->second) {
        current_ = nullptr;
        targets_.clear();
        playing_ = false;
        ++generation_;
    }
    it->second = std::move(clip);
}

bool Animator::HasClip(std::string_view state) const { return clips_.find(state) != clips_.end(); }

void Animator::Play(std::string_view state) {
    const auto it = clips_.find(state);
    if (it == clips_.end()) return;
    // Only the name is kept here, for OnEnable to start; a later request replaces an earlier one.
    if (!world().booted() || !isActiveAndEnabled()) {
        pending_ = it->first;
        return;
    }
    Begin(it->second);
}

void Animator::Begin(const AnimationClip& clip) {
    current_ = &clip;
    // Objects are looked up only here, so a child added or renamed later is not noticed until the
    // next start. Paths that lead nowhere stay in the list as nullptr to keep its indexes equal to
    // the tracks'.
    targets_.clear();
    for (const Track& track : clip.tracks) targets_.push_back(Resolve(track.path));
    time_ = 0.0f;
    passes_ = 0;
    playing_ = true;
    atPassStart_ = true;
    pending_.clear();
    ++generation_;
    // The clip's first pose at once: an object shown after this frame's animation step
    // (from a late tick, say) is drawn as its clip starts, not in its resting pose.
    ApplyPose(0.0f);
}

void Animator::OnEnable() {
    const std::string state = !pending_.empty() ? pending_ : defaultState;
    pending_.clear();
    if (const auto it = clips_.find(state); it != clips_.end()) Begin(it->second);
}

// current_ and time_ are kept, so currentState and normalizedTime still tell where the clip
// stopped.
void Animator::OnDisable() {
    playing_ = false;
    ++generation_;
}

float Animator::normalizedTime() const {
    if (current_ == nullptr) return 0.0f;
    // A clip without length has nothing to divide by and counts as a whole pass done.
    if (current_->length <= 0.0f) return static_cast<float>(passes_) + 1.0f;
    return static_cast<float>(passes_) + time_ / current_->length;
}

// Walks down one name at a time: "Panel/Title" finds the child Panel, then Title among its
// children. The first child of that name wins, and a missing one gives nullptr.
GameObject* Animator::Resolve(std::string_view path) const {
    GameObject* o = &gameObject();
    while (!path.empty() && o != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto& kids = o->children();
        const auto it = std::find_if(kids.begin(), kids.end(), [&](const GameObject* c) { return c->name == name; });
        o = it == kids.end() ? nullptr : *it;
    }
    return o;
}

Component* Animator::ReceiverOf(std::string_view operation) const {
    for (const auto& c : gameObject().components()) {
        const OperationTable* ops = c->Ops();
        if (ops != nullptr && ops->Has(operation)) return c.get();
    }
    return nullptr;
}

std::vector<std::string> Animator::UnansweredEvents() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_)
        for (const AnimationEvent& e : clip.events) {
            std::string problem;
            if (const Component* receiver = ReceiverOf(e.operation); receiver == nullptr) {
                problem = e.operation;
            } else if ((*receiver->Ops()->ArgOf(e.operation) == OperationArg::Required) != e.arg.has_value()) {
                // Reached when an event carries an argument the operation does not require, or
                // lacks one it does.
                problem = e.operation + "(" + (e.arg ? std::to_string(*e.arg) : std::string()) + ")";
            }
            if (!problem.empty() && std::find(out.begin(), out.end(), problem) == out.end()) out.push_back(std::move(problem));
        }
    return out;
}

// Needs current_ set and targets_ filled for it. After a restart `tracks` may belong to another
// clip than targets_, so the generation is compared before the loop goes on.
bool Animator::ApplyPose(float time) {
    const uint64_t generation = generation_;
    const std::vector<Track>& tracks = current_->tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (targets_[i] == nullptr) continue;
        Apply(*targets_[i], tracks[i].property, tracks[i].Sample(time));
        // Showing or hiding an object runs its hooks, which may restart this animator.
        if (generation_ != generation) return false;
    }
    return true;
}

void Animator::AnimationTick(float scaledDeltaTime) {
    if (!playing_ || current_ == nullptr) return;
    const AnimationClip& clip = *current_;
    windows_.clear();
    // At speed 0 the advance still writes the pose, and a clip just started still fires its events
    // at 0.
    float remaining = std::max(0.0f, scaledDeltaTime * speed);
    for (;;) {
        const float to = time_ + remaining;
        // For a looping clip of length 1 at 0.8, a step of 0.5 gives to = 1.3: the first window is
        // 0.8 to 1, then 0.3 remains and the second is 0 to 0.3, its start included. A step
        // landing exactly on the length also ends the pass.
        if (to < clip.length) {
            windows_.push_back({time_, to, atPassStart_});
            time_ = to;
            atPassStart_ = false;
            break;
        }
        windows_.push_back({time_, clip.length, atPassStart_});
        atPassStart_ = false;
        // A looping clip without length must end here too: `remaining` would never shrink and the
        // loop would not finish.
        if (!clip.loop || clip.length <= 0.0f) {
            time_ = std::max(clip.length, 0.0f);
            // Cleared before any handler runs, so a Play from an event at the end is not undone.
            playing_ = false;
            break;
        }
        remaining = to - clip.length;
        time_ = 0.0f;
        ++passes_;
        atPassStart_ = true;
    }

    const uint64_t generation = generation_;
    if (!ApplyPose(time_)) return;
    for (const Window& w : windows_) {
        for (const AnimationEvent& e : clip.events) {
            if (e.time > w.to) break;
            // An event exactly where two advances meet already fired as the end of the earlier
            // window, so a window's start counts only at the start of a pass.
            if (e.time < w.from || (e.time == w.from && !w.includesFrom)) continue;
            // Copied: the handler may replace the clip this event belongs to.
            const std::string operation = e.operation;
            const std::optional<int> arg = e.arg;
            Component* receiver = ReceiverOf(operation);
            PT_ASSERT(receiver != nullptr, "animation event '" + operation + "' of '" + gameObject().name +
                                                   "' names no operation of its object's components");
            receiver->Call(operation, arg);
            if (generation_ != generation) return;
        }
    }
}

}  // namespace pt
