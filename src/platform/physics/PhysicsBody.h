#pragma once
// Something that owns a Box2D body (a Rigidbody2D, or a collider standing on its own)
// and keeps it in step with its object: the physics world calls these around each step.
namespace pt {

class PhysicsBody {
public:
    virtual ~PhysicsBody() = default;
    // Before the step: the body goes where the game put the object (and colliders
    // rebuild their shapes if their size or pose on the body changed).
    virtual void SyncFromTransform() = 0;
    // Once every body is in place: report the triggers this body passed through since the
    // last step without touching them at either end.
    virtual void SweepSinceLastStep() {}
    // After the step: whatever the solver moved goes back into the object.
    virtual void SyncToTransform() {}
};

}  // namespace pt
