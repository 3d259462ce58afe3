#pragma once
// The world: every object of the one scene, the clocks, and the frame loop that calls
// the components in a fixed order (see Frame).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SequenceScheduler.h"
#include "platform/Time.h"

namespace pt {

class Physics2D;
class Camera;
class Button;

// Whatever draws the world at the end of a frame (the renderer, or nothing headless).
class FrameSink {
public:
    virtual ~FrameSink() = default;
    virtual void Draw(World& world) = 0;
};

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Time time;

    GameObject& Create(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its children at the end of the frame.
    void Destroy(GameObject& object);

    // Called once the scene is built: wakes and enables every active component, in the
    // order the objects were created.
    void Boot();
    bool booted() const { return booted_; }

    // One frame of `dt` real seconds, in this order:
    //  1. queued pointer events go to the topmost touchable UI element;
    //  2. pending Start calls;
    //  3. fixed steps: for each whole fixedDeltaTime of scaled time, every FixedUpdate,
    //     then the physics step, then the trigger contacts and particle collisions found;
    //  4. every Update;
    //  5. timed sequences whose wait has run out, and due invocations;
    //  6. animations and particles advance by scaled time;
    //  7. every LateUpdate;
    //  8. the attached renderer draws.
    void Frame(float dt);

    void QueuePointer(const PointerEvent& event) { pointerQueue_.push_back(event); }

    SequenceScheduler& sequences() { return sequences_; }
    Physics2D& physics() { return *physics_; }

    // Found by contact detection outside the physics step (particles hitting colliders);
    // delivered in step 3 of the next frame.
    void QueueParticleCollision(Component& particles, GameObject& other);

    void AttachRenderer(FrameSink* sink) { renderer_ = sink; }
    Camera* mainCamera = nullptr;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> roots() const;
    // For tools and tests only: the game itself never looks objects up by name.
    GameObject* FindObject(std::string_view name) const;

    // Topmost element under a canvas point that would receive a press, and the
    // component that would handle it (nullptr when the press would be swallowed or
    // nothing is there).
    struct PointerHit {
        GameObject* element = nullptr;
        Component* handler = nullptr;
    };
    PointerHit HitTest(Vec2 canvasPosition) const;

    // Every button of the scene, in the order their objects were made (and, on one
    // object, their components were added). Tools look buttons up by what they call.
    const std::vector<const Button*>& buttons() const;

    // Called by components when their enabled state or their object's activity changes.
    void OnComponentActing(Component& c, bool acting);
    // Called when an object gets another parent.
    void OnStructureChanged() { ++structure_; }

private:
    friend class GameObject;
    void Register(Component& c);
    // The loops of a frame, each over its own set of acting components (enabled, their
    // object active in the hierarchy): those not started yet, and those whose class
    // overrides the loop's hook.
    enum Loop : std::size_t { kStartLoop, kUpdateLoop, kFixedUpdateLoop, kAnimationLoop, kLateUpdateLoop, kLoops };
    // Calls f on every component of the loop's set in registration order, as a loop over
    // all of them checking each would; a component that joins the set during the loop is
    // visited when the loop reaches its place.
    template <class F>
    void ForEachIn(Loop loop, F&& f);
    void SetInLoop(Loop loop, const Component& c, bool in);
    void DispatchPointer(const PointerEvent& event);
    // The nearest component up from `element` that takes drags (nullptr: none).
    Component* DragHandlerAbove(GameObject* element) const;
    void RunStarts();
    void FixedSteps();
    void FlushDestroyed();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Every component ever registered at its serial (nullptr once destroyed), and for
    // each loop one bit per serial for the components in its set: the frame's loops skip
    // the many idle ones (hidden menus and effects, plain images and buttons) without
    // touching them.
    std::vector<Component*> serials_;
    std::array<std::vector<std::uint64_t>, kLoops> loopBits_;
    // The objects carrying a root canvas, newest first, as HitTest last found them; kept
    // while no object is made, destroyed, moved to another parent or given a component.
    mutable std::vector<GameObject*> rootCanvases_;
    mutable std::uint64_t rootCanvasesAt_ = 0;
    // The same for the buttons.
    mutable std::vector<const Button*> buttons_;
    mutable std::uint64_t buttonsAt_ = 0;
    std::uint64_t structure_ = 1;  // counts those changes
    std::vector<PointerEvent> pointerQueue_;
    struct ParticleHit {
        Component* particles;
        GameObject* other;
    };
    std::vector<ParticleHit> particleHits_;
    std::vector<GameObject*> pendingDestroy_;
    SequenceScheduler sequences_;
    std::unique_ptr<Physics2D> physics_;
    FrameSink* renderer_ = nullptr;
    float fixedAccumulator_ = 0.0f;
    static constexpr int kSmoothFrames = 5;
    float recentDeltas_[kSmoothFrames] = {};
    int recentCount_ = 0;
    bool booted_ = false;

    // The press in progress: who got it, where it started, and whether it became a drag.
    Component* pressed_ = nullptr;
    Component* dragging_ = nullptr;
    GameObject* pressedElement_ = nullptr;
    Vec2 pressStart_{0.0f};
    Vec2 lastPointer_{0.0f};
};

}  // namespace pt
