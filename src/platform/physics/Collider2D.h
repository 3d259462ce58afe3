#pragma once
// What box and polygon colliders share: their fixtures hang on the Rigidbody2D of their
// object or of the nearest parent that has one; a collider with no body above it stands
// on a static body of its own that follows its object. Every fixture carries the
// collider's GameObject, which is the object told of a contact.
//
// A collider follows its object: if its shape (size, offset, points) or its place and
// scale on the body changed, its fixtures are rebuilt before the next physics step
// (the only moment contacts are found), so a weapon copy can take a new size at battle
// set-up and a shield plate can bulge. A rebuild does not report a contact again for
// a pair that was already touching.
#include <cstddef>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/physics/KeptPlanePose.h"
#include "platform/physics/PhysicsBody.h"

class b2Body;
class b2Fixture;

namespace pt {

class Rigidbody2D;

class Collider2D : public Component, public PhysicsBody {
public:
    // The most points one convex piece (one Box2D polygon) may have.
    static constexpr std::size_t kMaxPiecePoints = 8;

    ~Collider2D() override;

    // A trigger reports contacts and never pushes; the game's colliders all are.
    bool isTrigger = true;
    // Where the shape sits in its object's own space.
    Vec2 offset{0.0f};

    void OnEnable() override;
    void OnDisable() override;

    // The body its fixtures hang on, nullptr when it stands on its own static body.
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    int fixtureCount() const { return static_cast<int>(fixtures_.size()); }

    // Called by the Rigidbody2D when it goes away first: its fixtures went with it.
    void BodyGone();

protected:
    // Convex pieces of at most kMaxPiecePoints points each, in the object's own space, offset included.
    virtual const std::vector<std::vector<Vec2>>& Pieces() = 0;

private:
    // The collider's own space relative to the body's: a 2D affine map.
    struct Placement {
        Vec2 x{1.0f, 0.0f};
        Vec2 y{0.0f, 1.0f};
        Vec2 origin{0.0f};
        Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
    };

    void SyncFromTransform() override;

    void Attach();
    void Detach();
    b2Body* Body() const;
    // Worked out again only when the body's object or this collider's object changed.
    const Placement& PlacementOnBody();
    void Rebuild();
    void DestroyFixtures();

    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* ownBody_ = nullptr;
    bool attached_ = false;
    std::vector<b2Fixture*> fixtures_;
    std::vector<std::vector<Vec2>> builtPieces_;
    Placement builtPlacement_;
    Placement placement_;
    const Transform* placementBody_ = nullptr;
    Transform::WorldStamp placementBodyAt_;
    std::uint64_t placementAt_ = 0;
    KeptPlanePose ownPose_;  // of the object, for the static body of its own
    bool triggerBuilt_ = true;
};

}  // namespace pt
