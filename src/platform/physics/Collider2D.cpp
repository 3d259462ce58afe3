/*
 * Gives a collider its Box2D fixtures and keeps them matched to its object. Enabling attaches it
 * to the nearest Rigidbody2D at or above its object, or to a static body it creates, then builds
 * one polygon fixture for each usable convex piece. Before each physics step SyncFromTransform
 * compares the present pieces, placement and trigger flag with the copies kept by the last
 * Rebuild, and builds anew only on a difference. Body() decides where fixtures live, so they must
 * be destroyed before the body pointers change.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/PlanePose.h"
#include "platform/physics/Rigidbody2D.h"

namespace pt {

// The header does not include Box2D, so its limit of 8 is checked against the library here.
static_assert(Collider2D::kMaxPiecePoints == b2_maxPolygonVertices);

namespace {
// A piece's place on its body counts as moved beyond this (transform round trips leave
// float noise; anything a player could see is far larger).
constexpr float kSamePlacement = 1e-5f;
// Box2D welds points closer than half its linear slop and cannot take a piece with no
// area: such pieces (a collider of size zero) get no fixture.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kSmallestArea = 1e-6f;

// Counts a point only if it is not welded to an earlier one, then takes the shoelace area, whose
// sign is ignored so either winding passes. A box of size (1, 0) has two pairs of equal corners: 2
// distinct points, so it is refused.
bool Usable(const b2Vec2* points, std::size_t count) {
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bool welded = false;
        for (std::size_t j = 0; j < i && !welded; ++j) welded = b2DistanceSquared(points[i], points[j]) < kWeldDistance * kWeldDistance;
        if (!welded) ++distinct;
    }
    float twiceArea = 0.0f;
    for (std::size_t i = 0; i < count; ++i) twiceArea += b2Cross(points[i], points[(i + 1) % count]);
    return distinct >= 3 && std::abs(twiceArea) * 0.5f > kSmallestArea;
}

bool Near(Vec2 a, Vec2 b) { return glm::length(a - b) <= kSamePlacement; }
}  // namespace

// Detach never calls Pieces(), whose override is already gone when this base destructor runs.
Collider2D::~Collider2D() {
    if (attached_) Detach();
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() { Detach(); }

void Collider2D::Attach() {
    if (attached_) return;
    for (GameObject* o = &gameObject(); o != nullptr && rigidbody_ == nullptr; o = o->parent()) rigidbody_ = o->Get<Rigidbody2D>();
    if (rigidbody_ != nullptr) {
        rigidbody_->AddCollider(*this);
    } else {
        const PlanePose pose = PlanePoseOf(gameObject().transform);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(pose.position.x, pose.position.y);
        def.angle = pose.angle;
        ownBody_ = world().physics().box2d().CreateBody(&def);
    }
    // Rebuild finds its body through rigidbody_ or ownBody_, so it comes last, once one of them is
    // set.
    attached_ = true;
    world().physics().AddBody(*this);
    Rebuild();
}

void Collider2D::Detach() {
    if (!attached_) return;
    // Goes first because it needs Body(), which returns nullptr once both pointers are cleared.
    DestroyFixtures();
    if (rigidbody_ != nullptr) rigidbody_->RemoveCollider(*this);
    rigidbody_ = nullptr;
    if (ownBody_ != nullptr) world().physics().box2d().DestroyBody(ownBody_);
    ownBody_ = nullptr;
    world().physics().RemoveBody(*this);
    attached_ = false;
}

// The fixtures died with the body, so their pointers are dropped without touching Box2D. attached_
// stays true, which lets a later Detach still take this collider off the physics list.
void Collider2D::BodyGone() {
    fixtures_.clear();
    builtPieces_.clear();
    rigidbody_ = nullptr;
}

b2Body* Collider2D::Body() const {
    if (rigidbody_ != nullptr) return &rigidbody_->body();
    return ownBody_;
}

const Collider2D::Placement& Collider2D::PlacementOnBody() {
    const Transform& body = (rigidbody_ != nullptr ? rigidbody_->gameObject() : gameObject()).transform;
    const Transform& own = gameObject().transform;
    const Transform::WorldStamp bodyAt = body.worldStamp();
    const std::uint64_t ownAt = own.matrixStamp();
    if (placementBody_ == &body && placementBodyAt_ == bodyAt && placementAt_ == ownAt) return placement_;
    const PlanePose frame = PlanePoseOf(body);
    const glm::mat4 w = own.WorldMatrix();
    // Box2D bodies have position and angle but no scale, so only those two are undone and the
    // scale stays in the axes. With the body at (2, 0) turned 90 degrees and the collider's origin
    // at (2, 3), the offset (0, 3) becomes (3, 0).
    const float c = std::cos(-frame.angle);
    const float s = std::sin(-frame.angle);
    const auto unturn = [&](Vec2 v) { return Vec2(c * v.x - s * v.y, s * v.x + c * v.y); };
    placement_ = {unturn(Vec2(w[0])), unturn(Vec2(w[1])), unturn(Vec2(w[3]) - frame.position)};
    placementBody_ = &body;
    placementBodyAt_ = bodyAt;
    placementAt_ = ownAt;
    return placement_;
}

void Collider2D::Rebuild() {
    DestroyFixtures();
    b2Body* body = Body();
    if (body == nullptr) return;
    builtPieces_ = Pieces();
    builtPlacement_ = PlacementOnBody();
    triggerBuilt_ = isTrigger;
    for (const std::vector<Vec2>& piece : builtPieces_) {
        b2Vec2 points[kMaxPiecePoints];
        // Keeps the copy inside the fixed array: points past the eighth are left out.
        const std::size_t count = std::min(piece.size(), kMaxPiecePoints);
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 p = builtPlacement_.Apply(piece[i]);
            points[i].Set(p.x, p.y);
        }
        if (!Usable(points, count)) continue;
        b2PolygonShape shape;
        shape.Set(points, static_cast<int32>(count));
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = isTrigger;
        def.density = 1.0f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&gameObject());
        // CreateFixture clones the shape, so the local one may go out of scope.
        fixtures_.push_back(body->CreateFixture(&def));
    }
}

void Collider2D::DestroyFixtures() {
    b2Body* body = Body();
    if (body != nullptr)
        for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
    fixtures_.clear();
}

void Collider2D::SyncFromTransform() {
    if (Body() == nullptr) return;
    if (ownBody_ != nullptr) {
        const PlanePose& pose = ownPose_.Of(gameObject().transform);
        const b2Vec2 at(pose.position.x, pose.position.y);
        if (!Near(pose.position, Vec2(ownBody_->GetPosition().x, ownBody_->GetPosition().y)) ||
            std::abs(WrapAngle(pose.angle - ownBody_->GetAngle())) > kSamePlacement)
            ownBody_->SetTransform(at, pose.angle);
    }
    const Placement& now = PlacementOnBody();
    // On its own static body a collider's placement holds just its scale, so moving the object
    // only moves that body. Under a Rigidbody2D, a shift relative to the body forces a rebuild.
    const bool moved = !Near(now.x, builtPlacement_.x) || !Near(now.y, builtPlacement_.y) || !Near(now.origin, builtPlacement_.origin);
    if (moved || isTrigger != triggerBuilt_ || Pieces() != builtPieces_) Rebuild();
}

}  // namespace pt
