/*
 * Runs the game's objects frame by frame: it owns them, decides which components get which calls,
 * and routes pointer input to them. Boot wakes what exists, and Frame then takes input, starts,
 * fixed steps, updates, sequences, animation, late updates, removals and drawing in that order.
 * The tick loops run over sets of bits indexed by component serial, which OnComponentActing keeps
 * in step with what is acting. The structure_ counter rises when objects or components come or go,
 * and the lists kept by HitTest and buttons() are rebuilt once it has moved.
 */
#include "platform/World.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <optional>
#include <utility>

#include "platform/FramePhases.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiLayout.h"

namespace pt {

namespace {
// A finger that moves further than this (canvas units) while down is dragging, not tapping.
constexpr float kDragThreshold = 24.0f;
}  // namespace

World::World() : physics_(std::make_unique<Physics2D>()) {}

World::~World() {
    // Components go first (their destructors talk to the scheduler), then the objects.
    for (auto& o : objects_) o->components_.clear();
    objects_.clear();
}

GameObject& World::Create(std::string name, GameObject* parent) {
    ++structure_;
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent != nullptr) o.SetParent(parent);
    return o;
}

// Only queues the object, so it goes on living and ticking until FlushDestroyed runs after the
// late ticks. Asking again for a queued object changes nothing.
void World::Destroy(GameObject& object) {
    if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &object) == pendingDestroy_.end())
        pendingDestroy_.push_back(&object);
}

void World::Boot() {
    if (booted_) return;
    // Fix every object's activity from its parents before anything runs.
    for (auto& o : objects_) {
        // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
        bool active = true;
        for (const GameObject* p = o.get(); p != nullptr; p = p->parent()) active = active && p->activeSelf();
        o->activeInHierarchy_ = active;
    }
    booted_ = true;
    // Index loops that read the sizes afresh, because Awake may create objects or components and
    // so move the lists' storage.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        for (std::size_t k = 0; k < o.components_.size(); ++k) {
            Component& c = *o.components_[k];
            if (!o.activeInHierarchy_ || c.awoken_) continue;
            c.awoken_ = true;
            c.Awake();
            // Both flags are read after Awake, which may have switched its own component or object
            // off.
            if (c.enabled_ && o.activeInHierarchy_) OnComponentActing(c, true);
        }
    }
}

// The serial is at once the position in serials_ and the bit number in each loop's set. Serials
// grow by one, so one more word of 64 bits is enough: the 65th component has serial 64 and opens
// the second word.
void World::Register(Component& c) {
    ++structure_;
    components_.push_back(&c);
    c.serial_ = serials_.size();
    serials_.push_back(&c);
    for (std::vector<std::uint64_t>& bits : loopBits_)
        if (bits.size() * 64 < serials_.size()) bits.push_back(0);
}

// Visits the set's components in the order they were registered. One that f switches on is still
// reached in this pass if its serial is higher than the current one; with a lower serial it waits
// for the next pass.
template <class F>
void World::ForEachIn(Loop loop, F&& f) {
    const std::vector<std::uint64_t>& set = loopBits_[loop];
    for (std::size_t w = 0; w < set.size(); ++w) {
        std::uint64_t bits = set[w];
        while (bits != 0) {
            // In a word with bits 1 and 3 set, bit 1 runs first, then the mask shifted by 2 leaves
            // bit 3. After bit 63 the shift would be by 64, which C++ leaves undefined, hence the
            // separate case below.
            const int b = std::countr_zero(bits);
            f(*serials_[w * 64 + static_cast<std::size_t>(b)]);
            // Read again: f may have switched components on or off, later ones included.
            bits = b == 63 ? 0 : set[w] & (~std::uint64_t{0} << (b + 1));
        }
    }
}

void World::SetInLoop(Loop loop, const Component& c, bool in) {
    // Serial 70 is bit 6 of word 1.
    const std::uint64_t bit = std::uint64_t{1} << (c.serial_ % 64);
    std::uint64_t& word = loopBits_[loop][c.serial_ / 64];
    word = in ? word | bit : word & ~bit;
}

// Calls that change nothing stop here, so OnEnable and OnDisable take turns. The flag and the loop
// bits are set before either hook is called, so a hook that switches its component again starts
// from the current state.
void World::OnComponentActing(Component& c, bool acting) {
    if (acting == c.acting_) return;
    c.acting_ = acting;
    // Only a component that has not started yet goes in the start loop; one switched off before
    // its Start goes back in when it acts again.
    SetInLoop(kStartLoop, c, acting && !c.started_);
    static constexpr std::pair<Loop, FramePhase> kHooks[] = {
        {kUpdateLoop, kUpdatePhase},
        {kFixedUpdateLoop, kFixedUpdatePhase},
        {kAnimationLoop, kAnimationPhase},
        {kLateUpdateLoop, kLateUpdatePhase},
    };
    for (const auto& [loop, phase] : kHooks)
        if ((c.phases_ & phase) != 0) SetInLoop(loop, c, acting);
    if (acting) {
        c.OnEnable();
    } else {
        c.OnDisable();
    }
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->parent() == nullptr) out.push_back(o.get());
    return out;
}

GameObject* World::FindObject(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name == name) return o.get();
    return nullptr;
}

// Held until FixedSteps hands it out, after a physics step and that step's trigger contacts.
void World::QueueParticleCollision(Component& particles, GameObject& other) {
    particleHits_.push_back({&particles, &other});
}

void World::Frame(float dt) {
    time.unscaledDeltaTime = dt;
    // With dt 0.5, a maximum of 1/3 and a time scale of 2, deltaTime is about 0.667, while the
    // unscaled values take the full 0.5.
    const float clamped = std::min(dt, time.maximumDeltaTime);
    time.deltaTime = clamped * time.timeScale;
    time.unscaledTime += static_cast<double>(dt);
    time.time += static_cast<double>(time.deltaTime);
    ++time.frameCount;
    // A ring of the last kSmoothFrames deltas. Until it is full the sum is divided by the frames
    // seen so far, so 0.02 and 0.04 average 0.03; this needs the unwritten slots to hold zero.
    recentDeltas_[time.frameCount % kSmoothFrames] = time.deltaTime;
    recentCount_ = std::min(recentCount_ + 1, kSmoothFrames);
    time.smoothDeltaTime = std::accumulate(recentDeltas_, recentDeltas_ + kSmoothFrames, 0.0f) / static_cast<float>(recentCount_);

    // 1. input
    std::vector<PointerEvent> events;
    // Emptied by the swap first, so events queued by a handler wait for the next frame.
    events.swap(pointerQueue_);
    for (const PointerEvent& e : events) DispatchPointer(e);
    // 2. starts
    RunStarts();
    // 3. fixed steps
    FixedSteps();
    // 4. frame ticks (an index loop: a tick may create components)
    ForEachIn(kUpdateLoop, [](Component& c) {
        // A component enabled during this loop may already be in the set, but its Update waits
        // until RunStarts has given it its Start.
        if (c.isActiveAndEnabled() && c.started_) c.Update();
    });
    // 5. timed sequences and invocations
    sequences_.Run(time.time, time.frameCount);
    // 6. animations and particles
    ForEachIn(kAnimationLoop, [this](Component& c) {
        // Does not ask for started_, so a component may get an animation tick ahead of its Start.
        if (c.isActiveAndEnabled()) c.AnimationTick(time.deltaTime);
    });
    // 7. late ticks
    ForEachIn(kLateUpdateLoop, [](Component& c) {
        if (c.isActiveAndEnabled() && c.started_) c.LateUpdate();
    });
    // Comes after the tick loops, so objects destroyed during them stay valid to the end, and
    // before drawing, so they are not drawn.
    FlushDestroyed();
    // 8. drawing
    if (renderer_ != nullptr) renderer_->Draw(*this);
}

void World::RunStarts() {
    ForEachIn(kStartLoop, [this](Component& c) {
        if (!c.started_ && c.isActiveAndEnabled()) {
            // Marked and taken out of the loop before the call, so Start runs once even if it
            // switches its own component off and on.
            c.started_ = true;
            SetInLoop(kStartLoop, c, false);
            c.Start();
        }
    });
}

// Saves up scaled time and spends it in whole steps: with a step of 0.02, a frame of 0.05 runs two
// steps and carries 0.01 into the next frame.
void World::FixedSteps() {
    fixedAccumulator_ += time.deltaTime;
    const float step = time.fixedDeltaTime;
    // A step of zero or less would never use up the saved time, and the loop below would not end.
    if (step <= 0.0f) return;
    const float frameDelta = time.deltaTime;
    time.deltaTime = step;  // inside physics ticks the frame time is the fixed step
    // The small margin lets a step run when rounding has left the saved time just short of it.
    while (fixedAccumulator_ + 1e-6f >= step) {
        fixedAccumulator_ -= step;
        ForEachIn(kFixedUpdateLoop, [](Component& c) {
            if (c.isActiveAndEnabled() && c.started_) c.FixedUpdate();
        });
        // The step follows the FixedUpdate calls, so it works with what they have just set, and
        // its contacts are reported before the next step.
        physics_->Step(step);
        for (const Physics2D::ContactPair& p : physics_->TakeBeganContacts()) {
            // Both sides hear of it, each with the other object.
            for (std::size_t k = 0; k < p.a->components_.size(); ++k)
                if (p.a->components_[k]->isActiveAndEnabled()) p.a->components_[k]->OnTriggerEnter2D(*p.b);
            for (std::size_t k = 0; k < p.b->components_.size(); ++k)
                if (p.b->components_[k]->isActiveAndEnabled()) p.b->components_[k]->OnTriggerEnter2D(*p.a);
        }
        std::vector<ParticleHit> hits;
        // Hits queued by the handlers below go into the emptied list and wait for the next fixed
        // step.
        hits.swap(particleHits_);
        for (const ParticleHit& h : hits) {
            GameObject& ps = h.particles->gameObject();
            for (std::size_t k = 0; k < h.other->components_.size(); ++k)
                if (h.other->components_[k]->isActiveAndEnabled()) h.other->components_[k]->OnParticleCollision(ps);
            for (std::size_t k = 0; k < ps.components_.size(); ++k)
                if (ps.components_[k]->isActiveAndEnabled()) ps.components_[k]->OnParticleCollision(*h.other);
        }
    }
    // The phases after this one need the frame's own delta again.
    time.deltaTime = frameDelta;
}

// Returns the topmost element under the point and the nearest active pointer handler on it or
// above it. An element without a handler still ends the search, so it blocks the canvases beneath.
World::PointerHit World::HitTest(Vec2 p) const {
    // Root canvases from the top: higher sort order first, later-made first among equals.
    struct Layer {
        GameObject* object;
        int sortOrder;
    };
    if (rootCanvasesAt_ != structure_) {
        rootCanvases_.clear();
        // Walks backwards so that the stable sort keeps later-made canvases ahead among equals: A,
        // B and C with orders 0, 5 and 0 are listed C, B, A and sorted to B, C, A.
        for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
            Canvas* c = (*it)->Get<Canvas>();
            if (c != nullptr && ui::RootCanvasOf(**it) == c) rootCanvases_.push_back(it->get());
        }
        rootCanvasesAt_ = structure_;
    }
    std::vector<Layer> canvases;
    canvases.reserve(rootCanvases_.size());
    // The sort order is read at each call, so changing it needs no rebuild of the kept list.
    for (GameObject* o : rootCanvases_) canvases.push_back({o, o->Get<Canvas>()->sortOrder});
    std::stable_sort(canvases.begin(), canvases.end(), [](const Layer& a, const Layer& b) { return a.sortOrder > b.sortOrder; });

    // Depth first, last drawn first: children are drawn over their parent, later
    // siblings over earlier ones. A scroll list's content takes presses only inside
    // its viewport: cells scrolled out of view are not there for the finger.
    struct Search {
        Vec2 p;
        std::vector<ui::ContentClip> lists;  // lists above the object being searched
        GameObject* Find(GameObject& o) {
            if (!o.activeInHierarchy()) return nullptr;
            if (Canvas* c = o.Get<Canvas>(); c != nullptr && (!c->enabled() || c->ignoreTouches)) return nullptr;
            // Runs before this object's own lists are added, so an object is only held against the
            // clips of those above it.
            for (const ui::ContentClip& list : lists)
                if (list.content == &o && !list.viewport.Contains(p)) return nullptr;
            const std::size_t outer = lists.size();
            for (const auto& comp : o.components())
                if (std::optional<ui::ContentClip> clip = ui::ContentClipOf(*comp)) lists.push_back(*clip);
            GameObject* found = nullptr;
            const auto& kids = o.children();
            for (auto it = kids.rbegin(); it != kids.rend() && found == nullptr; ++it) found = Find(**it);
            // Drops the clips this object added, so they do not reach its siblings.
            lists.resize(outer);
            if (found != nullptr) return found;
            // Reached only when no child was hit, as children lie over their parent's own
            // graphics.
            for (const auto& comp : o.components()) {
                auto* g = dynamic_cast<Graphic*>(comp.get());
                if (g != nullptr && g->enabled() && g->raycastTarget && ui::RectOf(o).Contains(p)) return &o;
            }
            return nullptr;
        }
    };
    for (const Layer& layer : canvases) {
        GameObject* hit = Search{p, {}}.Find(*layer.object);
        if (hit == nullptr) continue;
        for (GameObject* o = hit; o != nullptr; o = o->parent())
            for (const auto& comp : o->components())
                if (comp->HandlesPointer() && comp->isActiveAndEnabled()) return {hit, comp.get()};
        return {hit, nullptr};
    }
    return {};
}

const std::vector<const Button*>& World::buttons() const {
    if (buttonsAt_ != structure_) {
        buttons_.clear();
        for (const auto& o : objects_)
            for (const auto& c : o->components())
                if (const auto* b = dynamic_cast<const Button*>(c.get()); b != nullptr) buttons_.push_back(b);
        buttonsAt_ = structure_;
    }
    return buttons_;
}

// Carries one press from Down to Up: pressed_ is the handler that got the press, pressedElement_
// the element under it, and dragging_ the component that has taken over once the finger moved far
// enough.
void World::DispatchPointer(const PointerEvent& e) {
    switch (e.phase) {
        case PointerPhase::Down: {
            const PointerHit hit = HitTest(e.position);
            pressed_ = hit.handler;
            pressedElement_ = hit.element;
            dragging_ = nullptr;
            pressStart_ = lastPointer_ = e.position;
            if (pressed_ != nullptr) pressed_->OnPointerDown(e.position);
            if (Component* drag = DragHandlerAbove(pressedElement_)) drag->OnInitializePotentialDrag(e.position);
            break;
        }
        case PointerPhase::Move: {
            const Vec2 delta = e.position - lastPointer_;
            lastPointer_ = e.position;
            if (pressedElement_ == nullptr) break;
            // Measured from where the press began, not from the last event: after a press at
            // (0,0), a move to (20,0) still counts as a tap and one to (25,0) starts a drag. That
            // same event then also brings the first OnDrag, with only the latest delta of (5,0).
            if (dragging_ == nullptr && glm::length(e.position - pressStart_) > kDragThreshold) {
                dragging_ = DragHandlerAbove(pressedElement_);
                if (dragging_ != nullptr) {
                    // A drag is not a tap: the pressed button lets go without a click.
                    if (pressed_ != nullptr && pressed_ != dragging_) pressed_->OnPointerUp(e.position, false);
                    // A component that is both pressed and dragged stays in pressed_ and gets no
                    // OnPointerUp, here or on release.
                    if (pressed_ != dragging_) pressed_ = nullptr;
                    dragging_->OnBeginDrag(e.position);
                }
            }
            if (dragging_ != nullptr) dragging_->OnDrag(e.position, delta);
            break;
        }
        case PointerPhase::Scroll: {
            const PointerHit hit = HitTest(e.position);
            // The nearest active scroll handler takes the event alone, so an inner list scrolls
            // without moving the one around it.
            for (GameObject* o = hit.element; o != nullptr; o = o->parent())
                for (const auto& comp : o->components())
                    if (comp->HandlesScroll() && comp->isActiveAndEnabled()) {
                        comp->OnScroll(e.position, e.notches, e.pages);
                        return;
                    }
            break;
        }
        case PointerPhase::Up: {
            if (dragging_ != nullptr) dragging_->OnEndDrag(e.position);
            if (pressed_ != nullptr && pressed_ != dragging_) {
                // Tested again at the release point: the press counts as completed only if the
                // same handler is still under the finger.
                const PointerHit now = HitTest(e.position);
                pressed_->OnPointerUp(e.position, now.handler == pressed_);
            }
            pressed_ = nullptr;
            dragging_ = nullptr;
            pressedElement_ = nullptr;
            break;
        }
    }
}

// Starts at the element itself and climbs, so the innermost active drag handler wins; a null
// element gives null.
Component* World::DragHandlerAbove(GameObject* element) const {
    for (GameObject* o = element; o != nullptr; o = o->parent())
        for (const auto& comp : o->components())
            if (comp->HandlesDrag() && comp->isActiveAndEnabled()) return comp.get();
    return nullptr;
}

// Works in two passes: first every doomed component is shut down while all the doomed objects
// still exist, so an OnDisable can still reach its relatives, then the objects are freed.
void World::FlushDestroyed() {
    if (pendingDestroy_.empty()) return;
    ++structure_;
    std::vector<GameObject*> doomed;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        doomed.push_back(o);
        for (GameObject* c : o->children()) collect(c);
    };
    for (GameObject* o : pendingDestroy_) collect(o);
    // Cleared before any hook runs, so a Destroy called from OnDisable is kept for the next flush.
    pendingDestroy_.clear();
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) {
            // Clears the component's loop bits too, which keeps ForEachIn from following the null
            // put into serials_ below.
            OnComponentActing(*c, false);
            sequences_.StopAllOf(*c);
            sequences_.CancelInvokes(*c);
            // Drops the press and drag held by this component, or the next pointer event would
            // call into freed memory.
            if (pressed_ == c.get()) pressed_ = nullptr;
            if (dragging_ == c.get()) dragging_ = nullptr;
            std::erase(components_, c.get());
            // The slot is emptied rather than erased, since later serials are positions in this
            // same list.
            serials_[c->serial_] = nullptr;
        }
        if (pressedElement_ == o) pressedElement_ = nullptr;
        physics_->Forget(o);
    }
    for (GameObject* o : doomed) {
        // Only a parent that stays has its children trimmed. A doomed parent may already be freed,
        // so it is recognised by its address alone.
        if (GameObject* p = o->parent(); p != nullptr && std::find(doomed.begin(), doomed.end(), p) == doomed.end())
            std::erase(p->children_, o);
        std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& u) { return u.get() == o; });
    }
}

}  // namespace pt
