#pragma once
// A 2D physics body for its object and the colliders on it and below it.
//
// The game places bodies; it does not let Box2D push them. A thrown weapon is a dynamic
// body with no gravity that the game moves every physics tick; shields, the enemy and
// the collector are kinematic. (Box2D pairs a trigger with something only when one of
// the two bodies is dynamic, so two kinematic bodies never report a contact.)
//
// Following the object. Moving the body through this component writes the object's
// transform at once, so both always agree. Moving the transform directly (the game, an
// animation, a moving parent) works too: before each physics step the body goes where
// its object is. After the step a body the solver moved (a dynamic body with gravity)
// writes its pose back into the transform.
//
// Travel and sweeping. Between two steps a body travels from where it stood at the last
// step to where it stands now, turning as it goes; a fast weapon would jump over a thin
// trigger (10 units a second is a third of a unit per frame at 30 frames a second), so
// a dynamic body that moved reports every trigger it passed through on the way, in the
// same step in which Box2D reports the ones it lands on. (Kinematic bodies do not sweep:
// a ring turning over a weapon meets it where it lands.) Only SetPosition is a jump: it starts the
// travel again where it puts the body, and so does switching the simulation on or
// enabling the object (the body then starts at its object's transform).
#include <vector>

#include "platform/Component.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/KeptPlanePose.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PlanePose.h"

class b2Body;
class b2Fixture;

namespace pt {

class Collider2D;

class Rigidbody2D final : public Component, public PhysicsBody {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    std::string_view TypeName() const override { return "Rigidbody2D"; }
    void Reflect(FieldVisitor& v) override;

    // Read when the body is made and again before every physics step.
    BodyType bodyType = BodyType::Kinematic;
    float gravityScale = 0.0f;

    // Off: the body takes part in nothing (its contacts end, no new ones begin).
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);

    // Moves the body (and its object) there; triggers passed on the way are reported.
    void MovePosition(Vec2 worldPosition);
    // Puts the body (and its object) there without travelling.
    void SetPosition(Vec2 worldPosition);
    // Turns the body (and its object) to this angle in degrees, counter-clockwise.
    void SetRotation(float degrees);
    Vec2 position() const;
    // In degrees, as last set (not wrapped into one turn).
    float rotation() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // For colliders: the Box2D body, made on first use.
    b2Body& body();
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);

private:
    void SyncFromTransform() override;
    void SweepSinceLastStep() override;
    void SyncToTransform() override;

    void ApplySettings();
    // The body jumps to the object's pose; the travel starts there.
    void TakeObjectPose();
    // The object takes the body's pose.
    void WriteObjectPose();
    void SetBodyPose(Vec2 position, float radians);

    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    bool simulated_ = true;
    bool registered_ = false;
    // The object's and the body's poses when they last agreed.
    PlanePose agreedObject_;
    PlanePose agreedBody_;
    // Where the body stood at the last step (or at its last jump).
    PlanePose travelFrom_;
    // Where the object stands, read before every step (most stand still between steps).
    KeptPlanePose objectPose_;
    // The fixtures near one of ours on its way, found anew for each of them.
    std::vector<b2Fixture*> candidates_;
};

// Turns the simulation of a body the scene may have left unset on or off.
inline void Simulate(Rigidbody2D* body, bool on) {
    if (body != nullptr) body->SetSimulated(on);
}

}  // namespace pt
