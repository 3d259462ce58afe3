#pragma once
// The base of every component: lifecycle hooks called by the world in the frame order
// of World::Frame, named operations, timed sequences and field reflection.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Operations.h"
#include "platform/Reflect.h"
#include "platform/Sequence.h"

namespace pt {

class GameObject;
class World;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *object_; }
    World& world() const;

    // The class name, as tools name components ("LevelManager").
    virtual std::string_view TypeName() const = 0;

    // Lifecycle. Awake runs once when the object is first active in the hierarchy;
    // OnEnable/OnDisable whenever the component starts or stops acting; Start once
    // before its first frame tick.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // Animations and particles advance here, after the timed sequences (scaled time).
    virtual void AnimationTick(float /*scaledDeltaTime*/) {}
    virtual void OnTriggerEnter2D(GameObject& /*other*/) {}
    virtual void OnParticleCollision(GameObject& /*other*/) {}

    // Pointer input, for UI components that take touches (buttons, scroll views). The
    // world hands a press to the topmost touchable element's nearest handler.
    virtual bool HandlesPointer() const { return false; }
    virtual void OnPointerDown(Vec2 /*canvasPosition*/) {}
    virtual void OnPointerUp(Vec2 /*canvasPosition*/, bool /*stillOver*/) {}
    virtual bool HandlesDrag() const { return false; }
    // A finger went down on the element or inside it: a drag may follow (a list stops
    // gliding under a finger that touches it).
    virtual void OnInitializePotentialDrag(Vec2 /*canvasPosition*/) {}
    virtual void OnBeginDrag(Vec2 /*canvasPosition*/) {}
    virtual void OnDrag(Vec2 /*canvasPosition*/, Vec2 /*delta*/) {}
    virtual void OnEndDrag(Vec2 /*canvasPosition*/) {}
    // A wheel or the list keys over the element: the nearest handler up the parents of
    // what a press there would hit hears it (see PointerEvent for the signs).
    virtual bool HandlesScroll() const { return false; }
    virtual void OnScroll(Vec2 /*canvasPosition*/, float /*notches*/, int /*pages*/) {}

    virtual const OperationTable* Ops() const { return nullptr; }
    virtual void Reflect(FieldVisitor& /*visitor*/) {}

    // Calls a named operation of this component; false when it has none of that name.
    bool Call(std::string_view operation, std::optional<int> arg = std::nullopt);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Start has run: the component has set itself up and its operations may be called.
    bool started() const { return started_; }
    // Enabled, and its object active in the hierarchy: the component acts.
    bool isActiveAndEnabled() const;
    // Sequences keep running while a component is disabled, as long as its object is active.
    bool IsActiveAndEnabledForSequences() const;

    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    void Invoke(std::string operation, float delay);
    void CancelInvoke();

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool acting_ = false;  // OnEnable was called and OnDisable not since
    std::size_t serial_ = 0;  // place in the world's registration order
    std::uint8_t phases_ = 0;  // the FramePhase hooks its class overrides
};

}  // namespace pt
