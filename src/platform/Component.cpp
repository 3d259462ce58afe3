/*
 * Carries out what a component asks of its world: acting or not, named operations, timed sequences
 * and delayed calls. The sequences and delayed calls sit in the world's scheduler, keyed by the
 * component, so the component must be attached to an object before it uses them.
 */
#include "platform/Component.h"

#include "platform/Assert.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace pt {

// The scheduler refers to this component, so its entries go before it does. One that was never
// attached has none.
Component::~Component() {
    if (object_ != nullptr) {
        object_->world().sequences().StopAllOf(*this);
        object_->world().sequences().CancelInvokes(*this);
    }
}

World& Component::world() const { return object_->world(); }

bool Component::Call(std::string_view operation, std::optional<int> arg) {
    const OperationTable* ops = Ops();
    return ops != nullptr && ops->Call(*this, operation, arg);
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before boot or under an inactive object only the flag changes; GameObject::PropagateActive
    // reads it when the object becomes active.
    if (object_ == nullptr || !object_->world().booted() || !object_->activeInHierarchy()) return;
    if (on && !awoken_) {
        // Set before the hook, so a nested enable cannot run Awake twice.
        awoken_ = true;
        Awake();
    }
    object_->world().OnComponentActing(*this, on);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ != nullptr && object_->activeInHierarchy(); }

bool Component::IsActiveAndEnabledForSequences() const { return object_ != nullptr && object_->activeInHierarchy(); }

SequenceId Component::StartSequence(Sequence sequence) {
    // A sequence cannot start on an object that is not active (it would never resume).
    if (!object_->activeInHierarchy()) return {};
    World& w = world();
    return w.sequences().Start(*this, std::move(sequence), w.time.time, w.time.frameCount);
}

void Component::StopSequence(SequenceId id) { world().sequences().Stop(id); }

void Component::StopAllSequences() { world().sequences().StopAllOf(*this); }

void Component::Invoke(std::string operation, float delay) {
    PT_ASSERT(Ops() != nullptr && Ops()->Has(operation),
              std::string(TypeName()) + " schedules '" + operation + "', an operation it lacks");
    World& w = world();
    // Due in world time: a delay of 0.5 asked at 12.0 falls due at 12.5.
    w.sequences().Invoke(*this, std::move(operation), w.time.time + static_cast<double>(delay));
}

void Component::CancelInvoke() { world().sequences().CancelInvokes(*this); }

}  // namespace pt
